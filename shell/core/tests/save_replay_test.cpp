#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "shell/core/file_io.h"
#include "shell/core/replay.h"
#include "shell/core/run_options.h"
#include "shell/core/save_records.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("shell-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(VormelSave, FirstRunWritesTheDefaultsAndReadsThemBack) {
  TempDir dir;
  VormelProgress progress;
  progress.highScore = 1234;  // overwritten by the defaults
  LoadProgress(dir.File("vormel.sav"), progress);
  EXPECT_EQ(progress.highScore, 0);
  EXPECT_EQ(progress.levelReached, 0);
  EXPECT_EQ(progress.continuesLeft, 5);
  ASSERT_TRUE(SaveProgress(dir.File("vormel.sav"), progress));
  // (0 ^ 0x5A) + 23, (0 ^ 0x33) + 9, (0 ^ 0x6C) + 9, (0 ^ 0x41) + 23, 0, 5
  EXPECT_EQ(ReadAll(dir.File("vormel.sav")), (std::vector<std::uint8_t>{0x71, 0x3C, 0x75, 0x58, 0, 5}));
  VormelProgress again;
  again.continuesLeft = 9;
  LoadProgress(dir.File("vormel.sav"), again);
  EXPECT_EQ(again.continuesLeft, 5);
}

TEST(VormelSave, RecordRoundTripsAndKeepsOnlySixteenBits) {
  struct Case {
    std::int32_t written, read;
  } cases[] = {{0, 0}, {1, 1}, {255, 255}, {256, 256}, {65535, 65535}, {65536 + 300, 300}, {70000, 4464}};
  for (const Case& c : cases) {
    VormelProgress in{c.written, 7, -2}, out;
    ASSERT_TRUE(DecodeSaveRecord(EncodeSaveRecord(in), out)) << c.written;
    EXPECT_EQ(out.highScore, c.read);
    EXPECT_EQ(out.levelReached, 7);
    EXPECT_EQ(out.continuesLeft, -2);
  }
}

TEST(VormelSave, AMismatchedRecordIsIgnoredWhole) {
  TempDir dir;
  VormelRecord record = EncodeSaveRecord({500, 4, 3});
  record[1] += 1;  // byte 1 no longer agrees with byte 2
  WriteAll(dir.File("vormel.sav"), {record.begin(), record.end()});
  VormelProgress progress;
  LoadProgress(dir.File("vormel.sav"), progress);
  EXPECT_EQ(progress.highScore, 0);
  EXPECT_EQ(progress.levelReached, 0);
  EXPECT_EQ(progress.continuesLeft, 5);
}

TEST(VormelSave, ShortLongAndFolderFilesDoNotCrash) {
  TempDir dir;
  VormelRecord good = EncodeSaveRecord({300, 2, 4});
  std::vector<std::uint8_t> longer(good.begin(), good.end());
  longer.insert(longer.end(), {9, 9, 9});
  WriteAll(dir.File("long.sav"), longer);
  VormelProgress progress;
  LoadProgress(dir.File("long.sav"), progress);
  EXPECT_EQ(progress.highScore, 300);
  EXPECT_EQ(progress.levelReached, 2);

  // Missing bytes count as 0: a 4-byte record of score 0 still passes.
  WriteAll(dir.File("short.sav"), {0x71, 0x3C, 0x75, 0x58});
  progress = {1, 1, 1};
  LoadProgress(dir.File("short.sav"), progress);
  EXPECT_EQ(progress.highScore, 0);
  EXPECT_EQ(progress.continuesLeft, 0);

  ASSERT_EQ(::mkfifo(dir.File("pipe.sav").c_str(), 0600), 0);
  progress = {1, 1, 1};
  LoadProgress(dir.File("pipe.sav"), progress);  // would block for ever if opened for a plain read
  EXPECT_EQ(progress.continuesLeft, 5);

  fs::create_directory(dir.File("folder.sav"));
  LoadProgress(dir.File("folder.sav"), progress);
  EXPECT_EQ(progress.continuesLeft, 5);
  EXPECT_FALSE(SaveProgress(dir.File("folder.sav"), progress));
  EXPECT_TRUE(fs::is_directory(dir.File("folder.sav")));
}

TEST(RawSave, ReservedBytesAreWrittenBackAsRead) {
  TempDir dir;
  const std::vector<std::uint8_t> dinkettFile = {0x10, 0x27, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD, 3, 0xEE, 0xFF, 0x11};
  WriteAll(dir.File("dinkett.sav"), dinkettFile);
  DinkettRecord dinkett;
  LoadProgress(dir.File("dinkett.sav"), dinkett);
  EXPECT_EQ(dinkett.highScore(), 10000);
  EXPECT_EQ(dinkett.levelReached(), 3);
  dinkett.setLevelReached(5);
  ASSERT_TRUE(SaveProgress(dir.File("dinkett.sav"), dinkett));
  std::vector<std::uint8_t> expected = dinkettFile;
  expected[8] = 5;
  EXPECT_EQ(ReadAll(dir.File("dinkett.sav")), expected);

  const std::vector<std::uint8_t> lurigoFile = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4, 99};
  WriteAll(dir.File("lurigo.sav"), lurigoFile);
  LurigoRecord lurigo;
  LoadProgress(dir.File("lurigo.sav"), lurigo);
  EXPECT_EQ(lurigo.highScore(), 0x7FFFFFFF);
  lurigo.setHighScore(42);
  ASSERT_TRUE(SaveProgress(dir.File("lurigo.sav"), lurigo));
  EXPECT_EQ(ReadAll(dir.File("lurigo.sav")), (std::vector<std::uint8_t>{42, 0, 0, 0, 1, 2, 3, 4}));

  // A short file replaces only its own leading bytes.
  WriteAll(dir.File("short.sav"), {7, 0});
  LoadProgress(dir.File("short.sav"), lurigo);
  EXPECT_EQ(lurigo.highScore(), 7);
  EXPECT_EQ(lurigo.bytes[4], 1);
}

TEST(Save, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("vormel.sav");
  ASSERT_TRUE(SaveProgress(path, VormelProgress{120, 3, 5}));
  const auto before = ReadAll(path);
  // A folder that cannot be written to: the new record never lands, the old stays.
  fs::permissions(dir.File(""), fs::perms::owner_read | fs::perms::owner_exec);
  bool wrote = SaveProgress(path, VormelProgress{999, 9, 9});
  fs::permissions(dir.File(""), fs::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_FALSE(wrote);  // root ignores folder permissions
  }
  if (!wrote) {
    EXPECT_EQ(ReadAll(path), before);
  }
  // Nothing half-written is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.File(""))) ++files;
  EXPECT_EQ(files, 1);
}

TEST(Save, AWriteCutShortLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string path = dir.File("level.dat");
  std::vector<std::uint8_t> old(100, 7);
  ASSERT_TRUE(WriteFileAtomically(path, old.data(), old.size()));
  // A file size limit makes the write fail half-way, even for root.
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::vector<std::uint8_t> bigger(7200, 1);
  std::string error;
  const bool wrote = WriteFileAtomically(path, bigger.data(), bigger.size(), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(wrote);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), old);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.File(""))) ++files;
  EXPECT_EQ(files, 1) << "the temporary file is removed";
}

TEST(Replay, ParsesRunsCommentsAndBlankLines) {
  Replay replay;
  std::string error;
  ASSERT_TRUE(ParseReplay("# start\n1 -\n\n1 space\n8 right   # walk\n3 right z\n", replay, error)) << error;
  ASSERT_EQ(replay.runs.size(), 4u);
  EXPECT_EQ(replay.runs[2].ticks, 8u);
  EXPECT_EQ(replay.runs[3].keys, KeySet(KeyBit(KeyRight) | KeyBit(KeyZ)));
  ReplayCursor cursor(&replay);
  KeySet seen[13];
  for (KeySet& k : seen) k = cursor.Next();
  EXPECT_TRUE(cursor.finished());
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[1], KeyBit(KeySpace));
  EXPECT_EQ(seen[9], KeyBit(KeyRight));
  EXPECT_EQ(seen[12], KeySet(KeyBit(KeyRight) | KeyBit(KeyZ)));
}

TEST(Replay, BadLinesNameTheProblemAndTheLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1 -\nx right\n", "line 2: expected a tick count, found 'x'"},
      {"0 right\n", "line 1: a tick count must be at least 1"},
      {"5\n", "line 1: expected key names or '-' after the count"},
      {"1 -\n# fine\n2 right jump\n", "line 3: unknown key 'jump'"},
      {"-3 up\n", "line 1: expected a tick count, found '-3'"},
      {"2 - up\n", "line 1: unknown key '-'"},
  };
  for (const Case& c : cases) {
    Replay replay;
    std::string error;
    EXPECT_FALSE(ParseReplay(c.text, replay, error)) << c.text;
    EXPECT_EQ(error, c.expected);
  }
}

TEST(Replay, RecorderWritesWhatTheParserReads) {
  ReplayRecorder recorder;
  for (KeySet keys : {KeySet(0), KeySet(0), KeyBit(KeyLeft), KeySet(KeyBit(KeyUp) | KeyBit(KeyEscape))})
    recorder.Add(keys);
  EXPECT_EQ(recorder.Text(), "2 -\n1 left\n1 up esc\n");
  Replay replay;
  std::string error;
  ASSERT_TRUE(ParseReplay(recorder.Text(), replay, error));
  EXPECT_EQ(replay.runs.size(), 3u);
}

TEST(RunOptions, AcceptsTheDocumentedOptionsAndNamesBadOnes) {
  const char* good[] = {"vormel", "--headless",  "--seed", "42",           "--level",
                        "3",      "--ticks",     "100",    "--dump",       "--replay",
                        "a.txt",  "--save-file", "v.sav",  "--screenshot", "s.png"};
  RunOptions options;
  std::string error;
  ASSERT_TRUE(ParseRunOptions(int(std::size(good)), good, options, error)) << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(*options.seed, 42u);
  EXPECT_EQ(*options.level, 3);
  EXPECT_EQ(*options.ticks, 100);
  EXPECT_EQ(options.replayPath, "a.txt");
  EXPECT_FALSE(options.edit);

  const char* edits[][3] = {{"g", "--edit", "my.dat"}, {"g", "--edit", "--dump"}};
  RunOptions withFile, withoutFile;
  ASSERT_TRUE(ParseRunOptions(3, edits[0], withFile, error));
  EXPECT_TRUE(withFile.edit);
  EXPECT_EQ(withFile.editFilePath, "my.dat");
  ASSERT_TRUE(ParseRunOptions(3, edits[1], withoutFile, error));
  EXPECT_TRUE(withoutFile.edit);
  EXPECT_EQ(withoutFile.editFilePath, "");
  EXPECT_TRUE(withoutFile.dump);

  struct Case {
    std::vector<const char*> argv;
    const char* expected;
  } cases[] = {
      {{"g", "--speed"}, "unknown option '--speed' (try --help)"},
      {{"g", "--seed"}, "--seed needs a number"},
      {{"g", "--ticks", "ten"}, "--ticks takes a whole number from 0 to 1000000000000, not 'ten'"},
      {{"g", "--level", "0"}, "--level takes a whole number from 1 to 9999, not '0'"},
      {{"g", "--replay"}, "--replay needs a file name"},
  };
  for (const Case& c : cases) {
    RunOptions o;
    EXPECT_FALSE(ParseRunOptions(int(c.argv.size()), c.argv.data(), o, error));
    EXPECT_EQ(error, c.expected);
  }
}

}  // namespace
}  // namespace shell
