#pragma once

#include <string>

// The system clipboard. In a windowed run it is the desktop's (through SDL); without a window it
// is kept in memory for the run.
namespace services {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

// Uses SDL's clipboard while SDL's video part is running, the in-memory one otherwise.
class SystemClipboard : public Clipboard {
 public:
  std::string text() const override;
  void setText(const std::string& text) override;

 private:
  MemoryClipboard fallback_;
};

}  // namespace services
