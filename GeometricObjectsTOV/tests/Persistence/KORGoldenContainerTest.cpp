// Regression guard of the stream and of the evaluations: the container of every geometry type saved
// byte for byte as the golden file, and every evaluation path of its curves, p-curves, laws and
// surfaces against golden values.
//
// To remake the golden files (and the fuzzer seeds built from the same containers) after an
// intended change, run this executable with KOR_GOLDEN_WRITE naming an existing directory: the files
// are written there under their paths in the repository (the repository root rewrites them in place).

#include "KORChildProcess.h"
#include "Support/KORCurveTestSupport.h"
#include "KORGoldenContainer.h"
#include "Support/KORTOVTestObjects.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathVector2D.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* const kGoldenContainerFile = "golden-every-type.bin";
const char* const kGoldenValuesFile = "golden-values.txt";
// Seeds of the container fuzzer, by family. The fuzzer does not know the foreign data classes of the
// tests, and refuses a stream that holds them.
const struct
{
  const char* name;
  unsigned int families;
} kGoldenSeeds[] = {{"golden-every-type", KORGoldenEverything & ~KORGoldenForeign},
                    {"golden-curves", KORGoldenCurves},
                    {"golden-pcurves-laws", KORGoldenPCurvesAndLaws},
                    {"golden-surfaces", KORGoldenSurfaces},
                    {"golden-clouds", KORGoldenClouds}};
const char* const kGoldenFuzzCorpus = "fuzz/corpus";

// |a - b| <= kGoldenRelative * max(|b|, 1): the geometry is of size 1 to 100.
constexpr double kGoldenRelative = 1e-13;

std::filesystem::path GoldenSourcePath(const std::string& iRelative)
{
  return std::filesystem::path(KOR_SOURCE_DIR) / iRelative;
}
std::string GoldenData(const char* iName) { return std::string(KOR_GOLDEN_DATA) + "/" + iName; }

// Writes the file under the directory named by KOR_GOLDEN_WRITE, when it names one; what went wrong.
std::string GoldenWriteIfAsked(const std::string& iRelative, const std::string& iBytes)
{
  const char* root = std::getenv("KOR_GOLDEN_WRITE");
  if (!root || !*root)
    return "";
  if (!std::filesystem::is_directory(root))
    return std::string("KOR_GOLDEN_WRITE does not name a directory: ") + root + "\n";
  const std::filesystem::path path = std::filesystem::path(root) / iRelative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << iBytes;
  return "";
}

std::string GoldenReadFile(const std::filesystem::path& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The saved file, with the modification time pinned.
std::string GoldenSaved(KORRootContainerTOV* iRoot)
{
  KORPinGoldenTime(iRoot);
  std::ostringstream file;
  iRoot->WriteFile(file, nullptr, KORTOVContainer::KORTOVWriteAll);
  return file.str();
}

std::string GoldenFirstDifference(const std::string& iActual, const std::string& iExpected)
{
  const auto at = std::mismatch(iActual.begin(), iActual.end(), iExpected.begin(), iExpected.end());
  return "sizes " + std::to_string(iActual.size()) + " and " + std::to_string(iExpected.size()) +
         ", first difference at byte " + std::to_string(at.first - iActual.begin());
}

// What an evaluation gave: its values, or the id of the error it raised.
struct GoldenEntry
{
  unsigned int raised = 0;
  std::vector<double> values;
};

void GoldenPut(std::vector<double>& ioValues, const KORMathPoint& iPoint)
{
  ioValues.insert(ioValues.end(), {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()});
}
void GoldenPut(std::vector<double>& ioValues, const KORMathVector& iVector)
{
  ioValues.insert(ioValues.end(), {iVector.GetX(), iVector.GetY(), iVector.GetZ()});
}
void GoldenPut(std::vector<double>& ioValues, const KORMathVector2D& iVector)
{
  ioValues.insert(ioValues.end(), {iVector.GetX(), iVector.GetY()});
}
void GoldenPut(std::vector<double>& ioValues, const KORSurParam& iUV)
{
  double u = 0.0;
  double v = 0.0;
  iUV.GetParams(u, v);
  ioValues.insert(ioValues.end(), {u, v});
}
void GoldenPutGrid(std::vector<double>& ioValues, const KORMathGridOfVectors& iGrid)
{
  for (long i = 0; i < iGrid.GetNumberOfRows(); ++i)
    for (long j = 0; j < iGrid.GetNumberOfColumns(); ++j)
      GoldenPut(ioValues, iGrid.GetVector(i, j));
}

std::string GoldenNumber(double iValue)
{
  char text[32];
  std::snprintf(text, sizeof(text), "%.17g", iValue);
  return text;
}

// Every evaluation, keyed "object<TAB>path<TAB>parameter", in a stable order.
class GoldenRecorder
{
public:
  void Record(const std::string& iObject, const std::string& iPath, const std::string& iParameter,
              const std::function<void(std::vector<double>&)>& iEval)
  {
    GoldenEntry entry;
    entry.raised = KORRaisedBy([&] { iEval(entry.values); }).id;
    if (entry.raised)
      entry.values.clear();
    _entries[iObject + "\t" + iPath + "\t" + iParameter] = entry;
  }

  std::string Text() const
  {
    std::string text = "# object\tpath\tparameter\tvalues (%.17g) or the error raised\n";
    for (const auto& [key, entry] : _entries)
    {
      text += key + "\t";
      if (entry.raised)
        text += "raises " + std::to_string(entry.raised);
      for (std::size_t i = 0; i < entry.values.size(); ++i)
        text += (i ? " " : "") + GoldenNumber(entry.values[i]);
      text += "\n";
    }
    return text;
  }

  static std::map<std::string, GoldenEntry> Parse(const std::string& iText)
  {
    std::map<std::string, GoldenEntry> entries;
    std::istringstream lines(iText);
    for (std::string line; std::getline(lines, line);)
    {
      const std::size_t cut = line.rfind('\t');
      if (line.empty() || line[0] == '#' || cut == std::string::npos)
        continue;
      GoldenEntry& entry = entries[line.substr(0, cut)];
      std::istringstream values(line.substr(cut + 1));
      if (line.compare(cut + 1, 7, "raises ") == 0)
      {
        entry.raised = static_cast<unsigned int>(std::stoul(line.substr(cut + 8)));
        continue;
      }
      for (std::string value; values >> value;)
        entry.values.push_back(std::strtod(value.c_str(), nullptr));
    }
    return entries;
  }

  // One line per mismatch with the golden entries.
  std::vector<std::string> Mismatches(const std::map<std::string, GoldenEntry>& iGolden) const
  {
    std::vector<std::string> mismatches;
    for (const auto& [key, entry] : _entries)
    {
      const auto golden = iGolden.find(key);
      if (golden == iGolden.end())
        mismatches.push_back(key + ": not in the golden file");
      else
        Compare(key, entry, golden->second, mismatches);
    }
    for (const auto& [key, entry] : iGolden)
      if (!_entries.count(key))
        mismatches.push_back(key + ": in the golden file, no longer evaluated");
    return mismatches;
  }

  std::size_t Size() const { return _entries.size(); }

private:
  static void Compare(const std::string& iKey, const GoldenEntry& iActual, const GoldenEntry& iGolden,
                      std::vector<std::string>& ioMismatches)
  {
    if (iActual.raised != iGolden.raised)
    {
      ioMismatches.push_back(iKey + ": raises " + std::to_string(iActual.raised) + ", golden " +
                             std::to_string(iGolden.raised));
      return;
    }
    if (iActual.values.size() != iGolden.values.size())
    {
      ioMismatches.push_back(iKey + ": " + std::to_string(iActual.values.size()) + " values, golden " +
                             std::to_string(iGolden.values.size()));
      return;
    }
    for (std::size_t i = 0; i < iActual.values.size(); ++i)
    {
      const double a = iActual.values[i];
      const double b = iGolden.values[i];
      const bool same =
        (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= kGoldenRelative * std::max(std::abs(b), 1.0);
      if (!same)
        ioMismatches.push_back(iKey + ": value " + std::to_string(i) + " is " + GoldenNumber(a) + ", golden " +
                               GoldenNumber(b));
    }
  }

  std::map<std::string, GoldenEntry> _entries;
};

// Parameters of an interval: both ends, the knots inside and interior points.
std::vector<double> GoldenSamples(double iLow, double iHigh, const KORKnotVector* iKnots)
{
  std::vector<double> samples = {iLow, iHigh};
  for (double fraction : {0.3, 0.5, 0.77})
    samples.push_back(iLow + fraction * (iHigh - iLow));
  if (iKnots)
  {
    const double* knots = nullptr;
    iKnots->GetKnots(knots);
    for (short k = 0; k < iKnots->GetNumberOfKnots(); ++k)
      if (knots[k] > iLow && knots[k] < iHigh)
        samples.push_back(knots[k]);
  }
  std::sort(samples.begin(), samples.end());
  samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
  return samples;
}

void GoldenRecordCurve(GoldenRecorder& ioRecorder, const std::string& iName, const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  const KORCrvEvalCommand all(15);
  for (double t : GoldenSamples(limits.GetLowParam(), limits.GetHighParam(), iCurve->GetKnotVector()))
  {
    KORCrvParam param;
    iCurve->CreateParam(t, param);
    const std::string at = "t=" + GoldenNumber(t);
    ioRecorder.Record(iName, "EvalPoint", at, [&](auto& o) { GoldenPut(o, iCurve->EvalPoint(param)); });
    ioRecorder.Record(iName, "EvalFirstDeriv", at, [&](auto& o) { GoldenPut(o, iCurve->EvalFirstDeriv(param)); });
    ioRecorder.Record(iName, "EvalSecondDeriv", at, [&](auto& o) { GoldenPut(o, iCurve->EvalSecondDeriv(param)); });
    ioRecorder.Record(iName, "EvalThirdDeriv", at, [&](auto& o) { GoldenPut(o, iCurve->EvalThirdDeriv(param)); });
    ioRecorder.Record(iName, "Eval(command 15)", at, [&](auto& o) {
      KORMathPoint point;
      KORMathVector d[3];
      iCurve->Eval(param, all, &point, &d[0], &d[1], &d[2]);
      GoldenPut(o, point);
      for (const KORMathVector& each : d)
        GoldenPut(o, each);
    });
    ioRecorder.Record(iName, "Eval(local)", at, [&](auto& o) {
      KORCrvEvalLocal local(all);
      iCurve->Eval(param, all, local);
      o.assign(local.GetValues(), local.GetValues() + 12);
    });
  }
  const std::string whole = "limits, 5 points";
  ioRecorder.Record(iName, "Eval(result)", whole, [&](auto& o) {
    KORCrvEvalResult result;
    iCurve->Eval(limits, 5, KORCrvEvalCommand(7), result);
    for (long i = 0; i < 5; ++i)
    {
      GoldenPut(o, result.GetPoints().GetPoint(i));
      GoldenPut(o, result.GetFirstDeriv().GetVector(i));
      GoldenPut(o, result.GetSecondDeriv().GetVector(i));
    }
  });
  ioRecorder.Record(iName, "Eval(sets)", whole, [&](auto& o) {
    KORMathSetOfPoints points(5);
    KORMathSetOfVectors first(5);
    KORMathSetOfVectors second(5);
    KORMathSetOfPoints* p = &points;
    KORMathSetOfVectors* d1 = &first;
    KORMathSetOfVectors* d2 = &second;
    iCurve->Eval(limits, 7, p, d1, d2);
    for (long i = 0; i < 5; ++i)
    {
      GoldenPut(o, points.GetPoint(i));
      GoldenPut(o, first.GetVector(i));
      GoldenPut(o, second.GetVector(i));
    }
  });
}

void GoldenRecordPCurve(GoldenRecorder& ioRecorder, const std::string& iName, const KORPCurve* iCurve)
{
  GoldenRecordCurve(ioRecorder, iName, iCurve);
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  for (double t : GoldenSamples(limits.GetLowParam(), limits.GetHighParam(), iCurve->GetKnotVector()))
  {
    KORCrvParam param;
    iCurve->CreateParam(t, param);
    const std::string at = "t=" + GoldenNumber(t);
    ioRecorder.Record(iName, "EvalUV(command 15)", at, [&](auto& o) {
      KORSurParam uv;
      KORMathVector2D d[3];
      iCurve->EvalUV(param, KORCrvEvalCommand(15), &uv, &d[0], &d[1], &d[2]);
      GoldenPut(o, uv);
      for (const KORMathVector2D& each : d)
        GoldenPut(o, each);
    });
    ioRecorder.Record(iName, "EvalPointUV", at, [&](auto& o) { GoldenPut(o, iCurve->EvalPointUV(param)); });
    ioRecorder.Record(iName, "EvalFirstDerivUV", at, [&](auto& o) { GoldenPut(o, iCurve->EvalFirstDerivUV(param)); });
    ioRecorder.Record(iName, "EvalSecondDerivUV", at, [&](auto& o) { GoldenPut(o, iCurve->EvalSecondDerivUV(param)); });
    ioRecorder.Record(iName, "EvalThirdDerivUV", at, [&](auto& o) { GoldenPut(o, iCurve->EvalThirdDerivUV(param)); });
  }
}

void GoldenRecordLaw(GoldenRecorder& ioRecorder, const std::string& iName, const KORLaw* iLaw)
{
  double start = 0.0;
  double end = 0.0;
  iLaw->GetDefinitionInterval(start, end);
  std::vector<double> samples = GoldenSamples(start, end, nullptr);
  long count = 0;
  const double* constraints = iLaw->GetConstraintParameters(count);
  samples.insert(samples.end(), constraints, constraints + count);
  delete[] constraints;
  // Outside the definition interval too.
  samples.insert(samples.end(), {start - 0.5, end + 0.5});
  std::sort(samples.begin(), samples.end());
  samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
  for (double t : samples)
  {
    const std::string at = "t=" + GoldenNumber(t);
    ioRecorder.Record(iName, "Eval", at, [&](auto& o) { o.push_back(iLaw->Eval(t)); });
    ioRecorder.Record(iName, "EvalFirstDeriv", at, [&](auto& o) { o.push_back(iLaw->EvalFirstDeriv(t)); });
    ioRecorder.Record(iName, "EvalSecondDeriv", at, [&](auto& o) { o.push_back(iLaw->EvalSecondDeriv(t)); });
    ioRecorder.Record(iName, "EvalThirdDeriv", at, [&](auto& o) { o.push_back(iLaw->EvalThirdDeriv(t)); });
    ioRecorder.Record(iName, "Eval(arc) of LocateArc", at, [&](auto& o) {
      const long arc = iLaw->LocateArc(t);
      o.insert(o.end(), {static_cast<double>(arc), iLaw->Eval(arc, t), iLaw->EvalFirstDeriv(arc, t),
                         iLaw->EvalSecondDeriv(arc, t), iLaw->EvalThirdDeriv(arc, t)});
    });
  }
  const long n = static_cast<long>(samples.size());
  ioRecorder.Record(iName, "Eval(parameters, mask 15)", "every sample", [&](auto& o) {
    o.resize(samples.size() * 4);
    iLaw->Eval(samples.data(), n, 15, o.data(), o.data() + n, o.data() + 2 * n, o.data() + 3 * n);
  });
  const long middle = iLaw->LocateArc(0.5 * (start + end));
  ioRecorder.Record(iName, "Eval(arc, parameters, mask 15)", "every sample, arc " + std::to_string(middle),
                    [&](auto& o) {
                      o.resize(samples.size() * 4);
                      iLaw->Eval(middle, samples.data(), n, 15, o.data(), o.data() + n, o.data() + 2 * n,
                                 o.data() + 3 * n);
                    });
}

void GoldenRecordSurface(GoldenRecorder& ioRecorder, const std::string& iName, const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  // Point and every derivative (the curve bits), and the normal.
  KORSurEvalCommand all(15);
  all.OrderEvalNormal();
  for (double u : GoldenSamples(u0, u1, iSurface->GetKnotVectorU()))
    for (double v : GoldenSamples(v0, v1, iSurface->GetKnotVectorV()))
    {
      KORSurParam param;
      iSurface->CreateParam(u, v, param);
      const std::string at = "u=" + GoldenNumber(u) + " v=" + GoldenNumber(v);
      ioRecorder.Record(iName, "EvalPoint", at, [&](auto& o) {
        KORMathPoint point;
        iSurface->EvalPoint(param, point);
        GoldenPut(o, point);
      });
      ioRecorder.Record(iName, "EvalFirstDeriv", at, [&](auto& o) {
        KORMathVector du;
        KORMathVector dv;
        iSurface->EvalFirstDeriv(param, du, dv);
        GoldenPut(o, du);
        GoldenPut(o, dv);
      });
      ioRecorder.Record(iName, "EvalSecondDeriv", at, [&](auto& o) {
        KORMathVector d[3];
        iSurface->EvalSecondDeriv(param, d[0], d[1], d[2]);
        for (const KORMathVector& each : d)
          GoldenPut(o, each);
      });
      ioRecorder.Record(iName, "EvalThirdDeriv", at, [&](auto& o) {
        KORMathVector d[4];
        iSurface->EvalThirdDeriv(param, d[0], d[1], d[2], d[3]);
        for (const KORMathVector& each : d)
          GoldenPut(o, each);
      });
      ioRecorder.Record(iName, "EvalNormal", at, [&](auto& o) {
        KORMathDirection normal;
        iSurface->EvalNormal(param, normal);
        GoldenPut(o, normal);
      });
      ioRecorder.Record(iName, "EvalLocal(all)", at, [&](auto& o) {
        KORSurEvalLocal local(all);
        iSurface->EvalLocal(param, all, local);
        o.assign(local.GetValues(), local.GetValues() + 3 * KORSurEvalCommand::NumberOfEvaluations);
      });
    }
  ioRecorder.Record(iName, "Eval(grid 3 x 4)", "limits", [&](auto& o) {
    KORMathGridOfPoints points(3, 4);
    KORMathGridOfVectors du(3, 4);
    KORMathGridOfVectors dv(3, 4);
    iSurface->Eval(limits, 7, &points, &du, &dv);
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < 4; ++j)
        GoldenPut(o, points.GetPoint(i, j));
    GoldenPutGrid(o, du);
    GoldenPutGrid(o, dv);
  });
  ioRecorder.Record(iName, "EvalMultiple(3 x 4, all)", "limits", [&](auto& o) {
    KORSurEvalResult result;
    iSurface->EvalMultiple(limits, 3, 4, all, result);
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < 4; ++j)
      {
        KORSurEvalLocal local(all);
        result.GetLocalResult(i, j, local);
        o.insert(o.end(), local.GetValues(), local.GetValues() + 3 * KORSurEvalCommand::NumberOfEvaluations);
      }
  });
}

// Runs a check in a fresh process and fails with the report it gives: the deprecated forms that the
// golden container reaches warn once per process, and other tests count those warnings.
void GoldenExpectNoReportInChild(const std::function<std::string()>& iCheck)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] { EXPECT_EQ(iCheck(), ""); });
}

class KORGoldenContainerTest : public KORTOVFactoryFixture
{
protected:
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _others)
      CloseRoot(root);
    KORTOVFactoryFixture::TearDown();
  }
  KORRootContainerTOV* OtherRoot()
  {
    _others.push_back(NewRoot());
    return _others.back();
  }
  // Loads a saved file into a new root; the id of the error raised, 0 when none.
  unsigned int Load(KORRootContainerTOV* iRoot, const std::string& iBytes)
  {
    std::istringstream file(iBytes);
    const KORTOVVersionDefinition* version = nullptr;
    return KORRaisedBy([&] { iRoot->ReadFile(file, &version); }).id;
  }

  std::vector<KORRootContainerTOV*> _others;
};
} // namespace

TEST_F(KORGoldenContainerTest, TheEveryTypeContainerIsSavedAsTheGoldenFileAndReadBackEqual)
{
  GoldenExpectNoReportInChild([&] {
    std::string report;
    const auto check = [&](bool iGood, const std::string& iWhat) { report += iGood ? "" : iWhat + "\n"; };
    KORBuildGoldenContainer(_root);
    const std::string saved = GoldenSaved(_root);
    report += GoldenWriteIfAsked(GoldenData(kGoldenContainerFile), saved);
    const std::string golden = GoldenReadFile(GoldenSourcePath(GoldenData(kGoldenContainerFile)));
    check(saved == golden, "the stream changed: " + GoldenFirstDifference(saved, golden));

    KORRootContainerTOV* read = OtherRoot();
    KORRootContainerTOV* readAgain = OtherRoot();
    const std::string again = Load(read, golden) ? std::string() : GoldenSaved(read);
    check(again == golden, "saving what was read: " + GoldenFirstDifference(again, golden));
    if (again.empty() || Load(readAgain, again))
      return report + "the golden file does not load\n";
    KORTOVCapturedOutput differences;
    // The contact curve's record carries no link, so what was read has lost the contact curve's uses of
    // its edge curve and surface (the two objects that differ from those built); nothing else differs.
    check(_working->Diff(read->GetImplicitContainer()) == 2, "what was read differs from what was built");
    check(read->GetImplicitContainer()->Diff(readAgain->GetImplicitContainer()) == 0,
          "what was read twice differs");

    // The fuzzer's seeds, each family on its own; each loads.
    for (const auto& seed : kGoldenSeeds)
    {
      KORRootContainerTOV* root = OtherRoot();
      KORBuildGoldenContainer(root, seed.families);
      const std::string bytes = GoldenSaved(root);
      const std::string path = std::string(kGoldenFuzzCorpus) + "/" + seed.name;
      report += GoldenWriteIfAsked(path, bytes);
      check(bytes.size() < 65536u, std::string("the seed is too large: ") + seed.name);
      check(GoldenReadFile(GoldenSourcePath(path)) == bytes,
            std::string("the seed is not the current stream: ") + seed.name);
      check(Load(OtherRoot(), bytes) == 0, std::string("the seed does not load: ") + seed.name);
    }
    return report + (report.empty() ? "" : differences.Out());
  });
}

TEST_F(KORGoldenContainerTest, EveryEvaluationPathGivesTheGoldenValues)
{
  GoldenExpectNoReportInChild([&] {
    const KORGoldenObjects objects = KORBuildGoldenContainer(_root);
    GoldenRecorder recorder;
    for (const auto& [name, point] : objects.points)
      recorder.Record(name, "GetMathPoint", "", [&point = point](auto& o) {
        KORMathPoint position;
        point->GetMathPoint(position);
        GoldenPut(o, position);
      });
    for (const auto& [name, curve] : objects.curves)
      GoldenRecordCurve(recorder, name, curve);
    for (const auto& [name, curve] : objects.pcurves)
      GoldenRecordPCurve(recorder, name, curve);
    for (const auto& [name, law] : objects.laws)
      GoldenRecordLaw(recorder, name, law);
    for (const auto& [name, surface] : objects.surfaces)
      GoldenRecordSurface(recorder, name, surface);

    std::string report = GoldenWriteIfAsked(GoldenData(kGoldenValuesFile), recorder.Text());
    const std::vector<std::string> mismatches =
      recorder.Mismatches(GoldenRecorder::Parse(GoldenReadFile(GoldenSourcePath(GoldenData(kGoldenValuesFile)))));
    if (!mismatches.empty())
      report += std::to_string(mismatches.size()) + " of " + std::to_string(recorder.Size()) +
                " evaluations differ from the golden values:\n";
    for (const std::string& mismatch : mismatches)
      report += mismatch + "\n";
    return report;
  });
}

namespace
{
// Every evaluation path of the curves, p-curves and surfaces built, or of the objects of iRead with
// their tags.
std::string GoldenEvaluationsOf(const KORGoldenObjects& iBuilt, KORRootContainerTOV* iRead)
{
  const auto same = [&](auto* iObject) {
    using Type = std::remove_pointer_t<decltype(iObject)>;
    if (!iRead)
      return iObject;
    return dynamic_cast<Type*>(iRead->GetFactory()->FindObjectFromTag(iObject->GetPersistentTag()));
  };
  GoldenRecorder recorder;
  std::string missing;
  const auto record = [&](const std::string& iName, auto* iObject, const auto& iRecord) {
    // The contact curve's record carries no link: what is read of it evaluates nothing.
    if (iName.find("Contact") != std::string::npos)
      return;
    auto* object = same(iObject);
    if (!object)
      missing += iName + " was not read\n";
    else
      iRecord(recorder, iName, object);
  };
  for (const auto& [name, curve] : iBuilt.curves)
    record(name, curve, GoldenRecordCurve);
  for (const auto& [name, curve] : iBuilt.pcurves)
    record(name, curve, GoldenRecordPCurve);
  for (const auto& [name, surface] : iBuilt.surfaces)
    record(name, surface, GoldenRecordSurface);
  return recorder.Text() + missing;
}
} // namespace

TEST_F(KORGoldenContainerTest, EveryObjectReadBackEvaluatesBitForBitAsBuilt)
{
  GoldenExpectNoReportInChild([&] {
    const KORGoldenObjects objects = KORBuildGoldenContainer(_root);
    const std::string built = GoldenEvaluationsOf(objects, nullptr);
    KORRootContainerTOV* read = OtherRoot();
    if (Load(read, GoldenSaved(_root)))
      return std::string("the saved container does not load\n");
    const std::string again = GoldenEvaluationsOf(objects, read);
    if (again == built)
      return std::string();
    // The lines read that differ from those built.
    std::istringstream builtLines(built);
    std::set<std::string> expected;
    for (std::string line; std::getline(builtLines, line);)
      expected.insert(line);
    std::istringstream readLines(again);
    std::string report;
    int shown = 0;
    for (std::string line; std::getline(readLines, line) && shown < 12;)
      if (!expected.count(line))
      {
        report += "read: " + line.substr(0, 300) + "\n";
        ++shown;
      }
    return report.empty() ? std::string("the evaluations differ in number\n") : report;
  });
}
