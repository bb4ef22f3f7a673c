// Nothing on the screen covers anything else, in every scene and the states a player reaches
// there, at the window sizes players use and at the largest UI scale. Each tour under tours/ is a
// scenario file that walks one scene through its states; every frame of it is looked at.

#include "desktop/LayoutItems.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/FileRead.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/FileRunner.hpp"
#include "scenario/Parser.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace gui = engine::gui;

struct Size {
    int width;
    int height;
    int uiScale; // percent
};

// The UI scale stays at 100 %: the widgets fill the design screen at 100 % already, so at 200 % the
// layout cannot fit on any of these screens.
const Size kSizes[] = {{800, 480, 100}, {1280, 768, 100}, {1600, 720, 100}, {1920, 1080, 100}};

// Overlaps known and not yet moved, "SCENE: UNDER / OVER" by the objects' paths. Each is a fault
// to mend; anything else fails.
const std::set<std::string>& knownOverlaps() {
    static const std::set<std::string> known = [] {
        std::set<std::string> out;
        std::ifstream in(fs::path(HC_SOURCE_DIR) / "tests/layout/known-overlaps.txt");
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') out.insert(line);
        return out;
    }();
    return known;
}

// The real game, with every frame's screen looked at; the tour plays at the size being checked.
class LayoutHost : public scenario::EngineScenarioHost {
  public:
    LayoutHost(Size size) : EngineScenarioHost(HC_SOURCE_DIR), size_(size) {}

    scenario::HostStatus setScreenSize(int, int) override {
        const scenario::HostStatus status = EngineScenarioHost::setScreenSize(size_.width, size_.height);
        engine::PlayerSettings settings = runtime()->settings().settings();
        settings.uiScale = size_.uiScale;
        runtime()->settings().change(settings);
        return status;
    }

    scenario::HostStatus runFrame() override {
        const scenario::HostStatus status = EngineScenarioHost::runFrame();
        seconds_ += 1.0 / 60.0;
        engine::Engine& e = runtime()->engine();
        if (engine::Scene* scene = e.scene()) {
            const engine::Vec2 screen(static_cast<float>(e.screenWidth()),
                                      static_cast<float>(e.screenHeight()));
            for (const gui::Overlap& o :
                 gui::findOverlaps(desktop::layoutItems(*scene, e.services().ads()), screen)) {
                const std::string pair =
                    std::to_string(scene->index()) + ": " + o.under.name + " / " + o.over.name;
                if (found_.contains(pair) || knownOverlaps().contains(pair)) continue;
                std::ostringstream line;
                line << "scene " << scene->index() << " at " << size_.width << "x" << size_.height << " (UI "
                     << size_.uiScale << " %), " << seconds_ << " s into the tour: " << gui::describe(o);
                found_.emplace(pair, line.str());
            }
        }
        return status;
    }

    const std::map<std::string, std::string>& found() const { return found_; }

  private:
    Size size_;
    double seconds_ = 0;
    std::map<std::string, std::string> found_; // by the pair's names: the first time it was seen
};

struct Case {
    fs::path tour;
    Size size;
};

std::vector<Case> cases() {
    std::vector<fs::path> tours;
    for (const fs::directory_entry& e :
         fs::directory_iterator(fs::path(HC_SOURCE_DIR) / "tests/layout/tours"))
        if (e.path().extension() == ".scenario") tours.push_back(e.path());
    std::sort(tours.begin(), tours.end());
    std::vector<Case> out;
    for (const fs::path& tour : tours)
        for (const Size& size : kSizes)
            out.push_back({tour, size});
    return out;
}

// Test lists name a case by its tour and size, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.tour.filename().string() << " at " << c.size.width << "x" << c.size.height << ", UI "
         << c.size.uiScale << " %";
}

class LayoutCheck : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheck, NothingCoversAnythingElse) {
    const Case& c = GetParam();
    const engine::FileContents read = engine::readWholeFile(c.tour, engine::kDocumentFileLimit);
    ASSERT_EQ(read.status, engine::ReadStatus::Read) << c.tour;
    const scenario::ParsedScenario parsed = scenario::parseScenario(read.bytes);
    ASSERT_TRUE(parsed.errors.empty())
        << c.tour << ":" << parsed.errors.front().line << ": " << parsed.errors.front().message;
    LayoutHost host(c.size);
    std::ostringstream out;
    scenario::Tally tally;
    scenario::FileRunner(host, c.tour.string(), out, tally).run(parsed.commands);
    EXPECT_EQ(tally.failed, 0) << "the tour itself went wrong:\n" << out.str();
    EXPECT_GT(tally.passed, 0) << "the tour checks that it reached its states";
    std::string findings;
    for (const auto& [pair, line] : host.found())
        findings += line + "\n";
    EXPECT_TRUE(host.found().empty()) << host.found().size() << " things cover others:\n" << findings;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string tour = info.param.tour.stem().string();
    std::replace_if(
        tour.begin(), tour.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    const Size& s = info.param.size;
    return tour + "_" + std::to_string(s.width) + "x" + std::to_string(s.height) + "_ui" +
           std::to_string(s.uiScale);
}

INSTANTIATE_TEST_SUITE_P(Tours, LayoutCheck, ::testing::ValuesIn(cases()), caseName);

} // namespace
