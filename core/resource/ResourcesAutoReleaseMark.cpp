#include "core/resource/ResourcesAutoReleaseMark.h"

#include "core/resource/LoadManager.h"

void ResourcesAutoReleaseMark::SetMark(std::string_view id) {
  // A mark holds one reference: moving it to another id gives the old one back.
  if (!itemMark.empty()) ResourcesAutoRelease::Static_RemoveGameObject(itemMark);
  itemMark = id;
  ResourcesAutoRelease::Static_AddGameObject(id);
}

void ResourcesAutoReleaseMark::onDestroy() {
  ResourcesAutoRelease::Static_RemoveGameObject(itemMark);
}
