#pragma once

#include <string>
#include <string_view>

#include "devtools/tablegen/DataAssetWriter.h"

// Source skeletons the generator offers besides the tables, in C++ over the game's base classes
// (MyBehaviour, DispathMethod, LocalData). Names that reach the source are checked (Error otherwise).
namespace tablegen {

// Typed static accessors over LocalData, one pair per sheet row whose type cell (blanks removed, lower case)
// is float, int, string or bool; rows need four cells: name, type, default, comment. The getter reads
// "LocalKey" + name with the default, set_<name> writes it.
Lines WriteLocalData(const Sheet& sheet, const std::string& className = "LocalDataValues");

// The opening of a component class Name over MyBehaviour; the next four writers add members to it and the
// caller closes it with "};".
Lines CSPathOne(const std::string& name);
Lines WriteDemoCSScriptMain(const std::string& name);   // static Create(parent), an empty SetInit
Lines WriteDeleteInstance(const std::string& name);     // the instance handle i and DestroyInstance
Lines WriteDemoCSScriptEvent(const std::string& name);  // EventGroup, EventXxx, RegistEvent, RemoveEvent
Lines WriteDemoCSScriptBtn(const std::string& name);    // Btn_Close
// The component NameCreate that creates Name under itself when it starts.
Lines CreateScript1(const std::string& name);

// The opening of the loader class LoadAddressables (fun, count, Finishcount, the address index and the load
// hook that provides asynchronous loading); the caller appends loader methods and closes it with "};".
Lines WirthLoadAddressables1();
// One loader method N and its handler OnLoadDoneN for the asset at path (relative to the data folder), of
// C++ type T; appends "N();" to calls.
Lines WirthLoadAddressables2(const std::string& type, std::string_view path, Lines& calls);
// N of a path: its components from the second on, joined; SpriteAtlas + the atlas name for an atlas.
std::string addressableName(std::string_view path);

}  // namespace tablegen
