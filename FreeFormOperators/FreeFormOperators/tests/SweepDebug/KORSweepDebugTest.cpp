#include "KORSweepDebug.h"

#include "KORCartesianPoint.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Collects what the modeler's standard output receives while it lives.
class SweepDebugCapture
{
public:
  SweepDebugCapture() : _previous(KORTOVOutput::_std_out.SetStream(&_text)) {}
  ~SweepDebugCapture() { KORTOVOutput::_std_out.SetStream(_previous); }
  SweepDebugCapture(const SweepDebugCapture&) = delete;
  SweepDebugCapture& operator=(const SweepDebugCapture&) = delete;

  // The lines written since the last call.
  std::vector<std::string> Lines()
  {
    KORTOVOutput::_std_out.flush();
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(_text.str());
    while (std::getline(in, line))
      lines.push_back(line);
    _text.str("");
    return lines;
  }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

struct SweepDebugCopy
{
  unsigned long source;
  unsigned long copy;
};

// The duplication lines of one evaluation, after its first line.
std::vector<SweepDebugCopy> SweepDebugCopies(const std::vector<std::string>& iLines)
{
  static const std::regex pattern(R"(^Geometry duplicated \(debug\):\S+ tag=(\d+)  --->  \S+ tag=(\d+)$)");
  std::vector<SweepDebugCopy> copies;
  for (size_t i = 1; i < iLines.size(); ++i)
  {
    std::smatch match;
    EXPECT_TRUE(std::regex_match(iLines[i], match, pattern)) << iLines[i];
    if (match.size() == 3)
      copies.push_back({std::stoul(match[1]), std::stoul(match[2])});
  }
  return copies;
}

// A section of two Bezier pieces, 4 and 3 poles, in a tilted place.
class SweepDebugSection
{
public:
  SweepDebugSection(int iSecondCount = 3)
  {
    const std::vector<KORMathPoint> first = {KORMathPoint(1, 2, 3), KORMathPoint(2, 2.5, 3.2), KORMathPoint(3, 2, 3.1),
                                             KORMathPoint(4, 1, 3)};
    std::vector<KORMathPoint> second = {KORMathPoint(4, 1, 3), KORMathPoint(5, 0.5, 2.5), KORMathPoint(6, 1.5, 2.75),
                                        KORMathPoint(7, 1, 2)};
    second.resize(iSecondCount);
    for (const std::vector<KORMathPoint>* poles : {&first, static_cast<const std::vector<KORMathPoint>*>(&second)})
    {
      const KORMathSetOfPoints set(static_cast<long>(poles->size()), poles->data());
      _owned.push_back(std::make_unique<KORFrFNurbsMultiForm>(&set, static_cast<long>(poles->size()), 1L));
      _pieces.push_back(_owned.back().get());
      _poles.insert(_poles.end(), poles->begin(), poles->end());
    }
  }
  KORFrFNurbsMultiForm** Pieces() { return _pieces.data(); }
  const std::vector<KORMathPoint>& Poles() const { return _poles; }
  std::vector<KORMathPoint> Current() const
  {
    std::vector<KORMathPoint> poles;
    for (const KORFrFNurbsMultiForm* piece : _pieces)
      for (long j = 1; j <= piece->GetNumberOfCPsByForm(); ++j)
        poles.push_back(piece->GetOneControlPoint(j, 1));
    return poles;
  }

private:
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> _owned;
  std::vector<KORFrFNurbsMultiForm*> _pieces;
  std::vector<KORMathPoint> _poles;
};

const KORMathPlane SweepDebugPlane(KORMathPoint(1., -2., 0.5), KORMathVector(0.6, 0.8, 0.), KORMathVector(0., 0., 1.));

void SweepDebugExpectColour(KORITOVObject* iObject, int iRed, int iGreen, int iBlue)
{
  int red = -1, green = -1, blue = -1;
  KORTOVDebug::GetColor(iObject, red, green, blue);
  EXPECT_EQ(red * 10000 + green * 100 + blue, iRed * 10000 + iGreen * 100 + iBlue);
}

void SweepDebugExpectCopies(KORGeoFactory* iFactory, const std::vector<SweepDebugCopy>& iCopies,
                            const std::vector<KORMathPoint>& iPoles, int iRed, int iBlue)
{
  ASSERT_EQ(iCopies.size(), iPoles.size() + 1);
  auto* plane = dynamic_cast<KORPlane*>(iFactory->FindObjectFromTag(iCopies[0].copy));
  ASSERT_NE(plane, nullptr);
  KORMathPlane axis;
  plane->GetAxis(axis);
  EXPECT_LT(axis.GetOrigin().DistanceTo(SweepDebugPlane.GetOrigin()), 1e-15);
  EXPECT_LT((axis.GetNormal() - SweepDebugPlane.GetNormal()).Norm(), 1e-15);
  SweepDebugExpectColour(plane, iRed, 8, iBlue);
  for (size_t i = 0; i < iPoles.size(); ++i)
  {
    auto* point = dynamic_cast<KORCartesianPoint*>(iFactory->FindObjectFromTag(iCopies[i + 1].copy));
    ASSERT_NE(point, nullptr) << "pole " << i;
    double x = 0, y = 0, z = 0;
    point->GetCoord(x, y, z);
    EXPECT_EQ(KORMathPoint(x, y, z), iPoles[i]) << "pole " << i;
    SweepDebugExpectColour(point, iRed, 0, iBlue);
  }
}
} // namespace

TEST(KORSweepDebug, EachEvaluationIsTracedAndLeftAsCopiesThatSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  SweepDebugSection section;
  KORFrFNurbsMultiForm** profiles[1] = {section.Pieces()};
  double params[1] = {0.};
  SweepDebugCapture capture;
  std::vector<SweepDebugCopy> first, second;
  {
    KORSweepDebug debug(container.Factory());
    debug.InitializeSections(1, params, 2, profiles, 0);
    debug.EvalSection(0.25, SweepDebugPlane, section.Pieces(), section.Pieces());
    std::vector<std::string> lines = capture.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "KORSweepDebug::EvalSection num 1 param:0.25 delta:1.25 previous:-1");
    first = SweepDebugCopies(lines);
    SweepDebugExpectCopies(container.Factory(), first, section.Poles(), 11, 3);

    debug.EvalSection(0.5, SweepDebugPlane, section.Pieces(), section.Pieces());
    lines = capture.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "KORSweepDebug::EvalSection num 2 param:0.5 delta:0.25 previous:0.25");
    second = SweepDebugCopies(lines);
    SweepDebugExpectCopies(container.Factory(), second, section.Poles(), 7, 7);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
      EXPECT_EQ(second[i].source, first[i].source) << "the trace keeps its own plane and points";
      EXPECT_NE(second[i].copy, first[i].copy);
      EXPECT_NE(first[i].copy, first[i].source);
    }

    debug.InitializeSections(1, params, 2, profiles, 0);
    debug.EvalSection(0.75, SweepDebugPlane, section.Pieces(), section.Pieces());
    lines = capture.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "KORSweepDebug::EvalSection num 1 param:0.75 delta:1.75 previous:-1");
  }
  EXPECT_EQ(section.Current(), section.Poles());
  // The trace's own objects leave with it; the copies stay with the caller.
  for (const SweepDebugCopy& copy : first)
    EXPECT_EQ(container.Factory()->FindObjectFromTag(copy.source), nullptr);

  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  SweepDebugExpectCopies(reloaded, first, section.Poles(), 11, 3);
  SweepDebugExpectCopies(reloaded, second, section.Poles(), 7, 7);
  KORCloseTOVContainer(reloaded);
}

TEST(KORSweepDebug, SectionsThatDoNotMatchAreRefusedBeforeAnyTrace)
{
  KORFrFTestContainer container;
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([] { KORSweepDebug debug(nullptr); }), 0x20003u);
  SweepDebugSection section;
  KORFrFNurbsMultiForm** profiles[1] = {section.Pieces()};
  double params[1] = {0.};
  SweepDebugCapture capture;
  KORSweepDebug debug(container.Factory());
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { debug.InitializeSections(1, params, 2, nullptr, 0); }), 0x20003u);
  debug.InitializeSections(1, params, 2, profiles, 0);
  SweepDebugSection longer(4);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
              [&] { debug.EvalSection(0.5, SweepDebugPlane, longer.Pieces(), longer.Pieces()); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { debug.EvalSection(0.5, SweepDebugPlane, nullptr, nullptr); }),
            0x20003u);
  EXPECT_TRUE(capture.Lines().empty());
  // A new profile of another pole count is traced with new points.
  KORFrFNurbsMultiForm** longerProfiles[1] = {longer.Pieces()};
  debug.InitializeSections(1, params, 2, longerProfiles, 0);
  debug.EvalSection(0.5, SweepDebugPlane, longer.Pieces(), longer.Pieces());
  const std::vector<std::string> lines = capture.Lines();
  EXPECT_EQ(SweepDebugCopies(lines).size(), longer.Poles().size() + 1);
}
