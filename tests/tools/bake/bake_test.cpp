/*
 * Runs the real `bake` program through the shell on broken drawings and checks its exit code, its
 * error output and that it leaves no pictures behind. Each case rewrites the same file, and its
 * log is written anew.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/core/files.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

TEST(Bake, ABrokenDrawingGivesOneErrorWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g id='a'><path></g>", "broken.svg:2: error: Start-end tags mismatch"},
      {"<g id='a'/>", "broken.svg:2: error: the picture \"a\" draws nothing"},
      {"<g id='a'/>\n<g id='a'/>", "broken.svg:3: error: the id \"a\" is used twice"},
      {"<g id='a' data-pivot='1'/>", "broken.svg:2: error: data-pivot needs 2"},
      {"<g id='a' data-pivto='1 2'/>", "broken.svg:2: error: data-pivto is unknown"},
      {"<g id='a' data-frame='0 0 9000 9'/>", "broken.svg:2: error: the picture \"a\" needs more than 4096"},
      {"<path fill='red' fill='blue'/>", "broken.svg:2: error: fill is given twice"},
      {"<xi:include href='part.xml'/>", "part.xml:3: error: nothing has the id \"gold\""},
      {"<xi:include href='broken.svg'/>", "broken.svg is included twice"},
  };
  TestApp app;
  app.Write("part.xml", "<g>\n\n<path fill='url(#gold)'/></g>");
  for (const auto& [body, error] : cases) {
    app.Write("broken.svg", fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'>\n{}</svg>", body));
    const std::string command =
        fmt::format("ASAN_OPTIONS=detect_leaks=0 '{0}/../../bin/bake' '{1}' '{1}.pictures' 2>'{1}.log'",
                    content::ShareDir().string(), content::Find("broken.svg")->string());
    EXPECT_NE(std::system(command.c_str()), 0) << body;
    const std::string log = ReadFile(content::Find("broken.svg.log").value()).value();
    EXPECT_THAT(log, testing::HasSubstr(error));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_FALSE(content::Find("broken.svg.pictures"));
  }
}

}  // namespace
}  // namespace engine
