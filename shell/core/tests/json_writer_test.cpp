// The dump's writer: compact JSON in the order written, and sound when used
// wrongly or given bytes that are not text.
#include <gtest/gtest.h>

#include "shell/core/field_list.h"
#include "shell/core/json_writer.h"

namespace shell {
namespace {

// Fields come out in the order they are written, not sorted. Pool writes only the entries its test
// keeps, each as an object whose "index" comes before the fields its callback writes, so the 0 at
// index 1 is left out.
TEST(JsonWriter, WritesCompactlyInTheOrderGiven) {
  JsonWriter json;
  json.BeginObject();
  json.Field("zeta", 1);
  json.Field("alpha", true);
  json.Field("text", std::string("Level \"1\"\\"));
  const std::uint8_t bytes[] = {0, 255};
  json.Bytes("cells", bytes, 2);
  const int pool[] = {5, 0, 7};
  json.Pool(
      "pool", pool, [](int v) { return v != 0; }, [&](int v) { json.Field("v", v); });
  EXPECT_EQ(json.text(), "") << "nothing until the outermost object is closed";
  json.EndObject();
  EXPECT_EQ(json.text(), R"({"zeta":1,"alpha":true,"text":"Level \"1\"\\","cells":[0,255],)"
                         R"("pool":[{"index":0,"v":5},{"index":2,"v":7}]})");
}

// An EndObject with nothing open and an EndArray after the last close are both ignored, and the
// byte 0xFF, not valid UTF-8, becomes EF BF BD.
TEST(JsonWriter, AStrayCloseAndBytesThatAreNotTextDoNoHarm) {
  JsonWriter json;
  json.EndObject();  // nothing open
  json.BeginObject();
  json.Field("name", std::string("a\xFFz"));
  json.EndObject();
  json.EndArray();
  EXPECT_EQ(json.text(), "{\"name\":\"a\xEF\xBF\xBDz\"}") << "U+FFFD for the stray byte";
}

TEST(JsonFields, TextWithoutItsEndStopsAtTheEndOfItsArray) {
  // No NUL ends these four characters; Text must stop at the array's end, not read past it.
  const char chars[4] = {'a', 'b', 'c', 'd'};
  JsonWriter json;
  JsonFields fields(json);
  json.BeginObject();
  fields.Text("text", chars, Decides::No);
  json.EndObject();
  EXPECT_EQ(json.text(), R"({"text":"abcd"})");
}

}  // namespace
}  // namespace shell
