#pragma once

#include "platform/engine/Component.h"
#include "platform/media/Color.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ui {

using Vec4 = std::array<float, 4>;

// Named shader properties of a graphic (floats, integers, colours, vectors and vector arrays). Graphics
// that draw an effect read theirs from the Material on their object; headless runs keep the values, so
// tests can read what would be drawn.
class Material : public engine::Component {
 public:
  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  void setInt(const std::string& name, int value) { ints_[name] = value; }
  void setColor(const std::string& name, media::Color value) { colors_[name] = value; }
  void setVector(const std::string& name, Vec4 value) { vectors_[name] = value; }
  void setVectorArray(const std::string& name, std::vector<Vec4> values) { arrays_[name] = std::move(values); }

  bool hasFloat(const std::string& name) const { return floats_.contains(name); }
  bool hasVector(const std::string& name) const { return vectors_.contains(name); }
  float getFloat(const std::string& name, float fallback = 0) const { return find(floats_, name, fallback); }
  int getInt(const std::string& name, int fallback = 0) const { return find(ints_, name, fallback); }
  media::Color getColor(const std::string& name, media::Color fallback = {}) const {
    return find(colors_, name, fallback);
  }
  Vec4 getVector(const std::string& name, Vec4 fallback = {}) const { return find(vectors_, name, fallback); }
  std::vector<Vec4> getVectorArray(const std::string& name) const { return find(arrays_, name, std::vector<Vec4>{}); }

 private:
  template <class M, class V>
  static V find(const M& map, const std::string& name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
  }
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, media::Color> colors_;
  std::map<std::string, Vec4> vectors_;
  std::map<std::string, std::vector<Vec4>> arrays_;
};

}  // namespace ui
