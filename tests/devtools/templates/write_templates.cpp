// Writes one output of each code-template writer into the folder given, so the test build compiles them:
//   write_templates OUTDIR
#include <filesystem>
#include <iostream>

#include "devtools/tablegen/CodeTemplates.h"
#include "devtools/tablegen/TableCommand.h"

// Exit status 2 means wrong usage and 1 a failed write or template, so a build step that runs this
// stops instead of compiling stale headers.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_templates OUTDIR\n";
    return 2;
  }
  using namespace tablegen;
  const std::filesystem::path out = argv[1];
  try {
    const Sheet localData{{"name", "type", "default", "comment"},
                          {"volume", " Float ", "0.5", "music volume"},
                          {"coins", " Int ", "12", "coins */ kept"},
                          {"nick", "string", "say \"hi\"", "nick name"},
                          {"sound", "BOOL", "1", "sound on"},
                          {"where", "Vector2", "1,2", "not a local-data type"},
                          {"short", "int"}};
    writeIfChanged(out / "LocalDataValues.h", joinedLines(WriteLocalData(localData)) + "\n");

    // The pieces join into one class body, which is closed here by hand; the lines from
    // CreateScript1 belong after that brace, so the order of insertion matters.
    Lines panel = CSPathOne("SamplePanel");
    for (const Lines& part : {WriteDemoCSScriptMain("SamplePanel"), WriteDeleteInstance("SamplePanel"),
                              WriteDemoCSScriptEvent("SamplePanel"), WriteDemoCSScriptBtn("SamplePanel")})
      panel.insert(panel.end(), part.begin(), part.end());
    panel.push_back("};");
    panel.push_back("");
    const Lines create = CreateScript1("SamplePanel");
    panel.insert(panel.end(), create.begin(), create.end());
    writeIfChanged(out / "SamplePanel.h", joinedLines(panel) + "\n");

    Lines loader = WirthLoadAddressables1();
    Lines calls;
    for (const char* path : {"Assets/AbIndex/ScriptableObject/Config.asset", "Assets/SpriteAtlas/Ui.spriteatlas"}) {
      // Besides returning the method's lines, each call adds to `calls`, which is why LoadAll can
      // be written only after the loop.
      const Lines method = WirthLoadAddressables2("std::string", path, calls);
      loader.insert(loader.end(), method.begin(), method.end());
    }
    loader.push_back("  static void LoadAll() {");
    for (const std::string& call : calls) loader.push_back("    " + call);
    loader.push_back("  }");
    loader.push_back("};");
    writeIfChanged(out / "LoadAddressables.h", joinedLines(loader) + "\n");
  } catch (const std::exception& e) {
    std::cerr << "write_templates: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
