// synth DESCRIPTION OUTPUT.WAV: makes one sound effect from its text description.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "description.h"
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
  bool silent = true;
  for (std::int16_t s : sound.samples) silent = silent && s == 0;
  if (silent) return Fail(inputPath, "the sound is silent");
  // Clipping turns a designed sound into buzz; better to fix the volumes.
  if (sound.peak > 1.0) {
    return Fail(inputPath, "the layers add up to more than full volume (peak " + std::to_string(sound.peak) +
                               "); lower their vol");
  }

  // Write beside the target and rename, so a failed run never leaves a
  // half-written file that looks up to date.
  const std::vector<std::uint8_t> bytes = synth::EncodeWav(sound.samples, synth::kSampleRate);
  std::filesystem::path temp = outputPath;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return Fail(outputPath.string(), "cannot write the file");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, outputPath, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return Fail(outputPath.string(), "cannot write the file");
  }
  return 0;
}
