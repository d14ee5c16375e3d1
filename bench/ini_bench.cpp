// Reading keys from a settings file the size of a skin layout.
#include "core/database.h"
#include "platform/app_path.h"
#include "platform/files.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// Times single key lookups by ov::GetVar in a generated file of 12 sections with 60 keys each,
// written before the loop so that only the lookups are measured.
void BM_GetVarSkinSizedFile(benchmark::State &state)
{
    QTemporaryDir dir;
    ov::SetAppPath(dir.path().toStdString());
    std::string ini;
    for (int s = 0; s < 12; ++s) {
        ini += "[Section" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 60; ++k)
            ini += "Key" + std::to_string(k) + "Left=" + std::to_string(k * 15) + "\r\n";
    }
    const std::string file = ov::AppFile("skin.ini");
    ov::WriteFileAtomic(file, ini);
    int i = 0;
    for (auto _ : state) {
        // The remainder keeps each request on a key that exists: with i at 61 it asks for
        // Key1Left, which holds 15.
        benchmark::DoNotOptimize(ov::GetVar(file, "Section7", "Key" + std::to_string(i % 60) + "Left"));
        ++i;
    }
    state.SetLabel(std::to_string(ini.size()) + " bytes");
}
BENCHMARK(BM_GetVarSkinSizedFile);

} // namespace
