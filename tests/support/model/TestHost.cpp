/*
 * Answers from Files first, by exact path or config name, and otherwise from disk, where a missing
 * file under ConfigData/ reads as "[]" and other missing files stay nullopt.
 */
#include "support/model/TestHost.h"

#include "support/Paths.h"

TestHost::TestHost() : PlainHost(Paths::Source("tests/support/model")) {}

void TestHost::LoadContentFile(const std::string& path, FileLoaded onLoaded) {
    for (const auto& [name, text] : Files)
        if (path == name || path == "ConfigData/" + name + ".json")
            return onLoaded(text);

    PlainHost::LoadContentFile(path, [&](std::optional<std::string> bytes) {
        onLoaded(path.starts_with("ConfigData/") ? bytes.value_or("[]") : bytes);
    });
}
