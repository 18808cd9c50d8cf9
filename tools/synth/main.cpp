// synth DESCRIPTION OUTPUT.WAV: makes one sound effect from its text description.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "description.h"
#include "master.h"
#include "render.h"
#include "wav.h"

namespace {

int Fail(const std::string& where, const std::string& message) {
  std::cerr << where << ": error: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synth DESCRIPTION OUTPUT.WAV\n";
    return 2;
  }
  const std::string inputPath = argv[1];
  const std::filesystem::path outputPath = argv[2];

  std::ifstream input(inputPath, std::ios::binary);
  if (!input) return Fail(inputPath, "cannot read the file");
  std::ostringstream text;
  text << input.rdbuf();

  synth::Description description;
  try {
    description = synth::ParseDescription(text.str());
  } catch (const synth::DescriptionError& e) {
    return Fail(e.line() > 0 ? inputPath + ":" + std::to_string(e.line()) : inputPath, e.what());
  }

  const synth::Rendered sound = synth::Render(description);
  // Clipping turns a designed sound into buzz; better to fix the volumes.
  if (sound.peak > 1.0) {
    return Fail(inputPath, "the layers add up to more than full volume (peak " + std::to_string(sound.peak) +
                               "); lower their vol");
  }
  const synth::Mastered mastered = synth::Master(sound.levels, synth::kSampleRate);
  if (!mastered.fault.empty()) return Fail(inputPath, mastered.fault);

  // Write beside the target and rename, so a failed run never leaves a
  // half-written file that looks up to date.
  std::filesystem::path temp = outputPath;
  temp += ".part";
  const std::string fault = synth::WriteWav(temp, mastered.samples, synth::kSampleRate);
  std::error_code ec;
  if (!fault.empty()) {
    std::filesystem::remove(temp, ec);
    return Fail(outputPath.string(), "cannot write the file: " + fault);
  }
  std::filesystem::rename(temp, outputPath, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return Fail(outputPath.string(), "cannot write the file");
  }
  return 0;
}
