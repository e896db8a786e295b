#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/UtilityFamilies.h"
#include "core/util/workbook/WorkbookReader.h"

// The newer static utility library: everything the older CommonFunction offers (through the same
// shared families), plus what is declared here, which it has alone or does differently.
class Commonfun : public UtilityFamilies<Commonfun> {
 public:
  Commonfun() = delete;

  // A failure, the empty text included, logs a line that quotes the text.
  static float Convertfloat(std::string_view text);

  // Lists written as text: "/" between texts, "_" between numbers.
  static std::vector<std::string> StringToList(std::string_view text);
  static std::string ListToString(const std::vector<std::string>& items);
  static std::string ListIntToString(const std::vector<int>& items);
  static std::string ListFloatToString(const std::vector<float>& items);
  static std::vector<int> ListStringToListInt(const std::vector<std::string>& items);
  static std::vector<float> ListStringToListFloat(const std::vector<std::string>& items);
  static std::vector<float> SplitFromFloatList(std::string_view text, std::string_view separator);
  static std::vector<std::string> SplitArrayFromStringList(std::string_view text,
                                                           const std::vector<std::string>& separators);

  // Numbers for display: thousands grouped by ",", two truncated decimals, a percentage.
  static std::string Num2String(int value);
  static std::string Float2String(float value);
  static std::string PercentDes(int current, int maximum);

  // MD5 of the text's UTF-8 bytes, 32 lower-case hex digits.
  static std::string StringMD5(std::string_view text);

  // Countdowns with a day part ("1D 01:01:01") and dates with the year, in UTC+8.
  static std::string IntChooseTime3(int seconds);
  static std::string GetTime2(int unixSeconds);  // "yyyy-MM-dd HH:mm"
  static std::string GetTime3(int unixSeconds);  // "yyyy-MM-dd HH:mm:ss"
  static int GetTimeStamp();
  static int TimestampToDay(int unixSeconds);

  // Vectors and curves.
  static Vector2 Vector2Lerp(Vector2 from, Vector2 to, float value);
  static Vector3 Vector3MulVector3(Vector3 a, Vector3 b);
  static Vector3 CombineVector2(Vector2 v);
  static Vector3 Bezier_2(Vector3 p0, Vector3 p1, Vector3 p2, float t);
  static Vector3 Bezier_3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
  static Vector3 RandonCircularXZ(Vector3 origin, float radius, float minFraction);
  static Vector3 RandonCircularXY(Vector3 origin, float radius, float minFraction);
  static std::vector<Vector3> RandonCircular(Vector3 origin, float radius, int count);
  static float GetTimeByDisSpeed2(float distance, float speed, float acceleration, float topSpeed);
  // A path of fewer than two points gives the zero vector.
  static Vector3 GetVector3ByDis(const std::vector<Vector3>& path, float distance);
  static float FindNearestValue(const std::vector<float>& list, float value);
  static float FindNearestValue2(const std::vector<float>& list, float value, float original, float minStep,
                                 bool leftward);

  // Files and paths by path. FileSize and FileMD5 need an existing, readable file (they throw otherwise).
  using FileOps::FileMD5;
  using FileOps::FileSize;
  static bool IsFile(const std::string& path);
  static std::int64_t FileSize(const std::string& path);
  static std::string FileMD5(const std::string& path);
  static std::string WithOutExtension(std::string_view path);
  static std::string PathFormat(std::string_view path);
  // Normalises the separators first, then cuts before the last one: C:\x\y\f.txt gives C://x//y.
  static std::string Static_GetFolderByPaht(std::string_view path);
  static std::vector<std::string> GetDirectoryList(const std::string& path);
  static std::string GetFirstDirectory(const std::string& path);
  static std::string CombineList(const std::vector<std::string>& items);
  static StringDict RemoveFolder(const StringDict& dict);
  static StringDict RemoveExtensionDic(const StringDict& dict, std::string_view extension);
  static std::vector<std::string> PassMete(const std::vector<std::string>& paths);
  static std::vector<std::string> PassDir(const std::vector<std::string>& paths);
  static OrderedDict<std::string, std::vector<std::string>> SortByFolder(const std::vector<std::string>& paths);
  // Deletes a folder tree but keeps every "web.config"; prints each deleted file and any failure as a
  // line of the standard output, and never throws.
  static void DeleteDir(const std::string& folder);
  // Every sheet of an .xlsx workbook as rows of cell texts; a file that is no workbook throws.
  static std::vector<WorkbookSheet> GameExcelToListMui(const std::string& path);
  static std::vector<WorkbookSheet> ExcelToListMui(const std::string& path) { return GameExcelToListMui(path); }

  // Screen positions as fractions of the screen; a missing transform gives (0, 0). ScreenPos takes the
  // overlay form when an ancestor holds a canvas (canvases draw over the screen), else the camera form.
  static Vector3 GlobalScale(const engine::Transform* t);
  static Vector2 ScreenPos(const engine::Transform* t);
  static Vector2 UIScreenPosOverlay(const engine::Transform* t);
  static Vector2 UIScreenPos(const engine::Transform* t);
  static Vector2 MousePosition();

  // Scene objects and widgets.
  using SceneOps<Commonfun>::PushItem;
  // From the pool entry named id + "(Clone)" when it holds an instance, else a new one.
  template <class T>
  static T* PushItem(std::string_view id, engine::Transform* parent,
                     OrderedDict<std::string, std::vector<engine::Handle<T>>>& pools) {
    auto it = pools.find(std::string(id) + "(Clone)");
    std::vector<engine::Handle<T>> none;
    return PushItem<T>(id, parent, it != pools.end() ? it->second : none);
  }
  template <class T>
  static std::vector<T*> GetComponentsInChildrenDeep1(const engine::SceneObject& object) {
    std::vector<T*> found;
    for (engine::Transform* child : object.transform().children()) {
      if (T* own = child->object().getComponent<T>()) found.push_back(own);
    }
    return found;
  }
  template <class T>
  static void HideT(const std::vector<engine::Handle<T>>& list) {
    for (const auto& entry : list) {
      if (T* item = entry.get(); isPresent(item)) item->object().setActive(false);
    }
  }
  template <class T>
  static void Destory(const std::vector<engine::Handle<T>>& list) {
    for (const auto& entry : list) {
      if (T* item = entry.get(); isPresent(item)) Destroy(&item->object());
    }
  }
  static std::vector<engine::SceneObject*> GetChildFormList1(const engine::SceneObject& object);

  using WidgetOps::SetLabel;
  using WidgetOps::SetSprite;
  static void SetLabel(ui::Text* label, std::string_view text, bool show);
  template <class T>
  static void SetTMPro(ui::Text* label, const T& value) {
    SetLabel(label, value);
  }
  static void SetColor(ui::Image* image, bool first, media::Color firstColor, media::Color secondColor);
  static void SetSprite(ui::Image* image, bool first, std::string_view firstId, std::string_view secondId);
  // Gives the image the material of the first id when gray is set, else that of the second id; an empty id or
  // one without a material gives the default material (see ImageMaterial).
  static void SetImageMat(ui::Image* image, bool gray, std::string_view firstId, std::string_view secondId);
  static void SetSpriteProgressIndex(const std::vector<engine::Handle<ui::Image>>& images, std::string_view firstId,
                                     std::string_view secondId, int index);
  static void SetBar(ui::RectTransform* box, float width);

  // Plays an interface sound by number through the installed audio service.
  static void PlayAudio(int soundNumber);

  // Only weights above zero take part.
  static int RandomKeyByWeight(const OrderedDict<int, int>& weights);
  static std::vector<int> Average(int total, int count);
  static std::vector<float> AverageFloat(float total, int count);
  static int ChangeIndex(int index);
  static float ChangeIndex2(int index, bool even);
  static float ChangeIndex3(int index, bool even);
  static int JumpIndex(const std::vector<float>& list, float value);
  static std::vector<std::string> GetElementByList(const std::vector<std::string>& list, int step);
  static void InvokeAction(bool flag, const std::function<void()>& first, const std::function<void()>& second);
};
