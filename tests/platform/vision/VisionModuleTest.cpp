// The module's cascade search gives one result however its work is spread:
// over more instances of each cascade searched side by side, or split at a
// width and carried on to the smaller objects.
#include "platform/vision/ObjectsFinder.h"
#include "platform/vision/VisionModule.h"
#include "support/TestSupport.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Instances = std::vector<std::unique_ptr<platform::LoadedCascade>>;

// The crop view's eye search: three eye cascades, steps of 1.1, more than
// three raw hits.
const char* const kEyeCascades[] = {":EYETREEEYEGLASSES", ":LEFTEYE2SPLITS", ":RIGHTEYE2SPLITS"};
constexpr double kStep = 1.1;
constexpr int kMinHits = 3;
constexpr int kSearchSide = 360;

// Per cascade, `count` instances loaded from its file.
std::vector<Instances> loadInstances(int count)
{
    std::vector<Instances> loaded;
    for (const char* name : kEyeCascades) {
        const QString file = platform::ObjectsFinder::cascadeFile(platform::ObjectsFinder::defaultCascadeFolder(), name);
        Instances instances;
        for (int i = 0; i < count; ++i)
            instances.push_back(platform::TheVisionModule().loadCascade(file.toStdString()));
        loaded.push_back(std::move(instances));
    }
    return loaded;
}

std::vector<platform::CascadeInstances> pointers(const std::vector<Instances>& loaded)
{
    std::vector<platform::CascadeInstances> result;
    for (const Instances& instances : loaded) {
        platform::CascadeInstances cascade;
        for (const auto& instance : instances)
            cascade.push_back(instance.get());
        result.push_back(cascade);
    }
    return result;
}

// The detections of a search, per cascade in the order given, as text that
// a failure shows.
std::vector<std::string> described(const platform::CascadeSearchResult& result)
{
    std::vector<std::string> lines;
    for (const auto& hits : result.found) {
        std::string line;
        for (const platform::CascadeHit& hit : hits)
            line += std::to_string(hit.rect.x()) + "," + std::to_string(hit.rect.y()) + " " +
                    std::to_string(hit.rect.width()) + "x" + std::to_string(hit.rect.height()) + " (" +
                    std::to_string(hit.hits) + ") ";
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(VisionModuleSearch, ResultDoesNotDependOnHowTheWorkIsSpread)
{
    const QImage photo = QImage(testsupport::facesFixturePath("london_001.jpg")).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(photo.isNull());
    const platform::VisionModule& module = platform::TheVisionModule();
    const std::vector<Instances> one = loadInstances(1);
    const std::vector<Instances> three = loadInstances(3);

    const platform::CascadeSearchResult whole = module.search(photo, kSearchSide, pointers(one), kStep, kMinHits, 0, 0);
    ASSERT_TRUE(whole.error.empty()) << whole.error;
    ASSERT_EQ(whole.found.size(), 3u);
    size_t detections = 0;
    for (const auto& hits : whole.found)
        detections += hits.size();
    ASSERT_GE(detections, 4u) << "the photo gives the search several detections to order";

    struct Spread {
        const char* name;
        const std::vector<Instances>* instances;
        // Split at this width and carried on to the smaller objects (0: not split).
        int splitAt;
    };
    for (const Spread spread : {Spread{"three instances", &three, 0}, Spread{"split at 30", &one, 30},
                                Spread{"split at 60", &one, 60}, Spread{"three instances, split at 30", &three, 30}}) {
        SCOPED_TRACE(spread.name);
        platform::CascadeSearchResult result =
            module.search(photo, kSearchSide, pointers(*spread.instances), kStep, kMinHits, 0, spread.splitAt);
        ASSERT_TRUE(result.error.empty()) << result.error;
        if (spread.splitAt > 0) {
            ASSERT_TRUE(result.kept);
            result = module.searchSmaller(*result.kept, pointers(*spread.instances), kStep, kMinHits);
            ASSERT_TRUE(result.error.empty()) << result.error;
        }
        EXPECT_EQ(result.searched, whole.searched);
        EXPECT_EQ(described(result), described(whole));
    }
}

// Repeated searches on a machine with several cores give the same detections
// in the same order, whichever thread finished first.
TEST(VisionModuleSearch, RepeatedSearchesGiveTheSameOrder)
{
    const QImage photo = QImage(testsupport::facesFixturePath("london_003.jpg")).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(photo.isNull());
    const platform::VisionModule& module = platform::TheVisionModule();
    const std::vector<Instances> three = loadInstances(3);
    const auto first = described(module.search(photo, kSearchSide, pointers(three), kStep, kMinHits, 0, 0));
    for (int run = 0; run < 10; ++run)
        EXPECT_EQ(described(module.search(photo, kSearchSide, pointers(three), kStep, kMinHits, 0, 0)), first)
            << "run " << run;
}
