#include "core/util/Commonfun.h"

int Commonfun::RandomKeyByWeight(const OrderedDict<int, int>& weights) {
  OrderedDict<int, int> positive;
  for (const auto& [key, weight] : weights) {
    if (weight > 0) positive[key] = weight;
  }
  return keyByCumulativeWeight(positive);
}

std::vector<int> Commonfun::Average(int total, int count) {
  std::vector<int> shares;
  if (count <= 0) return shares;
  const int remainder = total >= 0 ? total % count : 0;
  for (int i = 0; i < count; ++i) shares.push_back(total / count + (i < remainder ? 1 : 0));
  return shares;
}

std::vector<float> Commonfun::AverageFloat(float total, int count) {
  if (count <= 0) return {};
  return std::vector<float>(static_cast<std::size_t>(count), total / static_cast<float>(count));
}

int Commonfun::ChangeIndex(int index) {
  const int step = static_cast<int>((static_cast<long long>(index) + 1) / 2);
  return index % 2 == 0 ? -step : step;
}

float Commonfun::ChangeIndex2(int index, bool even) {
  return static_cast<float>(ChangeIndex(index)) - (even ? 0.5f : 0);
}
float Commonfun::ChangeIndex3(int index, bool even) {
  return static_cast<float>(ChangeIndex(index)) + (even ? 0.5f : 0);
}

int Commonfun::JumpIndex(const std::vector<float>& list, float value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (std::fabs(list[i] - value) < 1) return static_cast<int>(i);
  }
  return 0;
}

std::vector<std::string> Commonfun::GetElementByList(const std::vector<std::string>& list, int step) {
  if (list.empty()) return {};
  if (step <= 0) return {list.front()};
  std::vector<std::string> picked;
  for (std::size_t i = 0; i < list.size(); i += static_cast<std::size_t>(step)) picked.push_back(list[i]);
  return picked;
}

void Commonfun::InvokeAction(bool flag, const std::function<void()>& first, const std::function<void()>& second) {
  const auto& chosen = flag ? first : second;
  if (chosen) chosen();
}
