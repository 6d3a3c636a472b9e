// Changed streams of the container of every type. KORStreamMutationTest runs in CI: a table of
// changes of the fields readers are known to have taken unchecked, and a short seeded sweep.
//
// KORMutationSweepTest is a search tool run by hand, not by CI: the container of every type is saved,
// then read back under thousands of mutations of its bytes (a seeded choice of single bytes flipped or set, and of doubles
// set to NaN, infinity or 1e300 at every offset of the object records). Every object of an accepted
// reading is evaluated over its limits; a value that is not finite is the reader's fault, reported by
// type. Run it with
//   build/dev/bin/GeometricObjectsTOVTests --gtest_also_run_disabled_tests --gtest_filter='*MutationSweep*'
// (KOR_MUTATION_COUNT sets the number of byte mutations, default 4000; KOR_MUTATION_SEED the seed;
// KOR_MUTATION_LAYOUT prints where each record's data lie, to find the field at a reported offset).

#include "KORGoldenContainer.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestObjects.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORError.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
bool SweepFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}
bool SweepFinite(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}

constexpr double SweepFractions[] = {0.0, 0.25, 0.5, 0.75, 1.0};

// False when a value of the evaluation is not finite; an error raised is no fault here.
template <class Eval>
bool SweepEvaluates(const Eval& iEval)
{
  try
  {
    return iEval();
  }
  catch (...)
  {
    return true;
  }
}

bool SweepCurveIsFinite(const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  const double low = limits.GetLowParam();
  const double high = limits.GetHighParam();
  if (!std::isfinite(low) || !std::isfinite(high))
    return false;
  for (double f : SweepFractions)
  {
    const bool finite = SweepEvaluates([&] {
      KORCrvParam param;
      iCurve->CreateParam(low + f * (high - low), param);
      KORMathPoint point;
      KORMathVector d1;
      iCurve->Eval(param, KORCrvEvalCommand(3), &point, &d1, nullptr, nullptr);
      if (!SweepFinite(point) || !SweepFinite(d1))
        return false;
      const auto* pcurve = dynamic_cast<const KORPCurve*>(iCurve);
      if (!pcurve)
        return true;
      KORSurParam uv;
      KORMathVector2D uv1;
      pcurve->EvalUV(param, KORCrvEvalCommand(3), &uv, &uv1, nullptr, nullptr);
      double u = 0.0;
      double v = 0.0;
      uv.GetParams(u, v);
      return std::isfinite(u) && std::isfinite(v) && std::isfinite(uv1.GetX()) && std::isfinite(uv1.GetY());
    });
    if (!finite)
      return false;
  }
  return true;
}

bool SweepLawIsFinite(const KORLaw* iLaw)
{
  double start = 0.0;
  double end = 0.0;
  iLaw->GetDefinitionInterval(start, end);
  if (!std::isfinite(start) || !std::isfinite(end))
    return false;
  for (double f : SweepFractions)
  {
    const double t = start + f * (end - start);
    if (!SweepEvaluates([&] { return std::isfinite(iLaw->Eval(t)) && std::isfinite(iLaw->EvalFirstDeriv(t)); }))
      return false;
  }
  return true;
}

bool SweepSurfaceIsFinite(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  if (!std::isfinite(u0) || !std::isfinite(v0) || !std::isfinite(u1) || !std::isfinite(v1))
    return false;
  for (double fu : SweepFractions)
    for (double fv : SweepFractions)
    {
      const bool finite = SweepEvaluates([&] {
        KORSurParam param;
        iSurface->CreateParam(u0 + fu * (u1 - u0), v0 + fv * (v1 - v0), param);
        KORMathPoint point;
        KORMathVector du;
        KORMathVector dv;
        iSurface->EvalPoint(param, point);
        iSurface->EvalFirstDeriv(param, du, dv);
        return SweepFinite(point) && SweepFinite(du) && SweepFinite(dv);
      });
      if (!finite)
        return false;
    }
  return true;
}

// The class names of the objects of the root whose evaluation is not finite somewhere in their limits.
std::vector<std::string> SweepNonFinite(KORRootContainerTOV* iRoot)
{
  std::vector<std::string> found;
  KORTOVContainer* ring = iRoot->GetImplicitContainer();
  KORTOVObject* const head = ring->GetFirstInternal();
  for (KORTOVObject* object = head; object;)
  {
    KORBaseUnknown* itf = object->GetInterface();
    bool finite = true;
    if (const auto* curve = dynamic_cast<const KORCurve*>(itf))
      finite = SweepEvaluates([&] { return SweepCurveIsFinite(curve); });
    else if (const auto* surface = dynamic_cast<const KORSurface*>(itf))
      finite = SweepEvaluates([&] { return SweepSurfaceIsFinite(surface); });
    else if (const auto* law = dynamic_cast<const KORLaw*>(itf))
      finite = SweepEvaluates([&] { return SweepLawIsFinite(law); });
    else if (const auto* point = dynamic_cast<const KORPoint*>(itf))
      finite = SweepEvaluates([&] {
        KORMathPoint position;
        point->GetMathPoint(position);
        return SweepFinite(position);
      });
    if (!finite)
      found.push_back(object->IsA());
    object = object->Next();
    if (object == head)
      break;
  }
  return found;
}

// Whether iRoot reads iBytes without an error.
bool SweepReads(KORRootContainerTOV* iRoot, const KORTOVBytes& iBytes)
{
  try
  {
    KORTOVStream stream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), 0);
    iRoot->ReadFile(stream, nullptr);
  }
  catch (const KORError&)
  {
    return false;
  }
  return true;
}

long SweepSetting(const char* iName, long iDefault)
{
  const char* value = std::getenv(iName);
  return value ? std::atol(value) : iDefault;
}

class KORMutationSweepTest : public KORTOVFactoryFixture
{
};
} // namespace

TEST_F(KORMutationSweepTest, DISABLED_AcceptedMutationsEvaluateFinite)
{
  KORTOVOutput::_std_out.SetStream(nullptr);
  KORTOVOutput::_std_err.SetStream(nullptr);
  KORBuildGoldenContainer(_root, KORGoldenEverything & ~KORGoldenForeign);
  KORPinGoldenTime(_root);
  const KORTOVBytes saved = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(saved);
  if (std::getenv("KOR_MUTATION_LAYOUT"))
    for (unsigned long record : layout.records)
      std::printf("record at %lu: type %u, data %lu to %lu\n", record,
                  static_cast<unsigned>(saved[record + 4] | saved[record + 5] << 8), record + 21,
                  record + 21 + KORTOVReadU32(saved, record + 8) + KORTOVReadU32(saved, record + 12));

  struct Mutation
  {
    std::size_t at;
    int kind;
    double value;
    unsigned char byte;
  };
  std::vector<Mutation> mutations;
  std::mt19937 random(static_cast<unsigned int>(SweepSetting("KOR_MUTATION_SEED", 20240601)));
  const long count = SweepSetting("KOR_MUTATION_COUNT", 4000);
  for (long i = 0; i < count; ++i)
  {
    const std::size_t at = layout.records.front() + random() % (layout.data - layout.records.front());
    const unsigned char byte = static_cast<unsigned char>(random() % 256);
    mutations.push_back({at, static_cast<int>(i % 2), 0.0, byte});
  }
  const double doubles[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            1e300, -1e300, 0.0};
  for (std::size_t at = layout.records.front(); at + 8 <= layout.data; ++at)
    for (double value : doubles)
      mutations.push_back({at, 2, value, 0});

  long accepted = 0;
  long faults = 0;
  std::map<std::string, long> byClass;
  std::map<std::string, std::vector<std::size_t>> examples;
  for (const Mutation& m : mutations)
  {
    KORTOVBytes bytes = saved;
    if (m.kind == 0)
      bytes[m.at] = static_cast<unsigned char>(bytes[m.at] ^ (1u << (m.byte % 8)));
    else if (m.kind == 1)
      bytes[m.at] = m.byte;
    else
      std::memcpy(&bytes[m.at], &m.value, 8);
    if (bytes == saved)
      continue;
    KORRootContainerTOV* root = NewRoot();
    if (SweepReads(root, bytes))
    {
      ++accepted;
      const std::vector<std::string> found = SweepNonFinite(root);
      faults += found.empty() ? 0 : 1;
      for (const std::string& name : found)
      {
        char what[32] = " (byte)";
        if (m.kind == 2)
          std::snprintf(what, sizeof(what), " (double %g)", m.value);
        const std::string key = name + what;
        ++byClass[key];
        if (examples[key].size() < 4)
          examples[key].push_back(m.at);
      }
    }
    CloseRoot(root);
  }
  std::string report;
  for (const auto& [name, n] : byClass)
  {
    report += name + ": " + std::to_string(n) + " at";
    for (std::size_t at : examples[name])
      report += " " + std::to_string(at);
    report += "\n";
  }
  std::printf("%zu mutations, %ld accepted, %ld with values not finite\n%s", mutations.size(), accepted, faults,
              report.c_str());
  EXPECT_EQ(faults, 0);
}

namespace
{
constexpr double StreamNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double StreamInf = std::numeric_limits<double>::infinity();

// One change of a saved stream: a double put at a place, or a byte set.
struct StreamChange
{
  std::string name;
  std::size_t at;
  double value = 0.0;
  bool isByte = false;
  unsigned char byte = 0;
  // A value no writer makes and no reader may take.
  bool mustBeRefused = false;
};

std::string StreamText(double iValue)
{
  char text[32];
  std::snprintf(text, sizeof(text), "%.6g", iValue);
  return text;
}

void StreamApply(KORTOVBytes& ioBytes, const StreamChange& iChange)
{
  if (iChange.isByte)
    ioBytes[iChange.at] = iChange.byte;
  else
    std::memcpy(&ioBytes[iChange.at], &iChange.value, 8);
}

double StreamDoubleAt(const KORTOVBytes& iBytes, std::size_t iAt)
{
  double value = 0.0;
  std::memcpy(&value, &iBytes[iAt], 8);
  return value;
}

// Where the data of the record of iObject begin (its link count first).
std::size_t StreamDataOf(const KORTOVBytes& iBytes, const KORTOVStreamLayout& iLayout, const KORBaseUnknown* iObject)
{
  const auto tag = static_cast<uint32_t>(KORTOVObject::GetImpl(iObject)->GetPersistentTag());
  for (unsigned long record : iLayout.records)
    if (KORTOVReadU32(iBytes, record) == tag)
      return record + 21;
  return 0;
}

template <class Itf>
Itf* StreamNamed(const std::vector<KORGoldenNamed<Itf>>& iObjects, const std::string& iName)
{
  for (const KORGoldenNamed<Itf>& named : iObjects)
    if (named.name == iName)
      return named.object;
  return nullptr;
}

class KORStreamMutationTest : public KORTOVFactoryFixture
{
protected:
  // Reads iBytes into a new root: an accepted stream must give objects that evaluate finite, a refused
  // one must leave the root as it was (empty, its sizes unchanged, and able to read the saved stream).
  // Whether the stream was accepted.
  bool Check(const KORTOVBytes& iBytes, const std::string& iName, long& ioAccepted)
  {
    KORRootContainerTOV* root = NewRoot();
    // Sizes other than the saved ones, which a refused reading must not leave changed.
    root->SetModelSize(2500.0);
    root->SetUnit(0.25);
    const KORRootSharedDataTOV::Sizes sizes = root->GetSharedData()->GetSizes();
    const bool accepted = SweepReads(root, iBytes) && root->GetImplicitContainer()->GetFirstInternal();
    if (accepted)
    {
      ++ioAccepted;
      const std::vector<std::string> found = SweepNonFinite(root);
      EXPECT_TRUE(found.empty()) << iName << ": " << found.front() << " does not evaluate finite";
    }
    else
    {
      EXPECT_EQ(root->GetImplicitContainer()->GetFirstInternal(), nullptr) << iName;
      const KORRootSharedDataTOV::Sizes after = root->GetSharedData()->GetSizes();
      EXPECT_TRUE(std::memcmp(&after, &sizes, sizeof(sizes)) == 0) << iName << ": the sizes changed";
      EXPECT_EQ(KORTOVReadError(root, _saved), 0u) << iName << ": the root cannot read again";
    }
    CloseRoot(root);
    return accepted;
  }

  KORTOVBytes _saved;
};
} // namespace

// The fields that readers took on finiteness alone (the container's sizes and tolerances, the angles of
// a surface of revolution, the limits of a p-line) set to values no writer makes, then a seeded sweep
// of changed bytes and doubles over the whole container of every type: whatever a reading accepts
// evaluates finite, and a refused reading leaves its container as it was.
TEST_F(KORStreamMutationTest, AcceptedStreamsEvaluateFiniteAndRefusedOnesLeaveTheContainerAsItWas)
{
  KORTOVCapturedOutput quiet;
  const KORGoldenObjects objects = KORBuildGoldenContainer(_root, KORGoldenEverything & ~KORGoldenForeign);
  KORPinGoldenTime(_root);
  _saved = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(_saved);

  // The six sizes and tolerances follow one another in the container's data.
  const KORRootSharedDataTOV::Sizes sizes = _root->GetSharedData()->GetSizes();
  const double values[6] = {sizes.unit,     sizes.modelSize,    sizes.resolutionC0,
                            sizes.infinite, sizes.resolutionC1, sizes.resolutionC2};
  std::size_t sizesAt = 0;
  for (std::size_t at = layout.data; at + sizeof(values) <= layout.end && sizesAt == 0; ++at)
    if (std::memcmp(&_saved[at], values, sizeof(values)) == 0)
      sizesAt = at;
  ASSERT_NE(sizesAt, 0u);
  // The record of a surface of revolution: its link, then origin and axes (12 doubles), start and end.
  const std::size_t revolution = StreamDataOf(_saved, layout, StreamNamed(objects.surfaces, "RevolutionSurface"));
  ASSERT_NE(revolution, 0u);
  const std::size_t start = revolution + 8 + 12 * 8;
  ASSERT_LT(StreamDoubleAt(_saved, start), StreamDoubleAt(_saved, start + 8));
  // The record of a p-line: its link, origin, patch numbers, direction, then the limits.
  const std::size_t pline = StreamDataOf(_saved, layout, StreamNamed(objects.pcurves, "PLine"));
  ASSERT_NE(pline, 0u);
  const std::size_t low = pline + 8 + 16 + 8 + 16;
  ASSERT_LT(StreamDoubleAt(_saved, low), StreamDoubleAt(_saved, low + 8));

  std::vector<StreamChange> changes;
  const char* sizeNames[6] = {"unit", "model size", "resolution C0", "infinite", "resolution C1", "resolution C2"};
  // Values beyond the model, and sizes out of order, are refused; the others are read as they are.
  const auto put = [&changes](const std::string& iField, std::size_t iAt, double iValue, bool iRefused) {
    changes.push_back({iField + " := " + StreamText(iValue), iAt, iValue, false, 0, iRefused});
  };
  // With the large-model flag, a model size below 1e8 C0 is read as 1e8 C0.
  for (int k = 0; k < 6; ++k)
  {
    for (double value : {StreamNaN, StreamInf})
      put(sizeNames[k], sizesAt + 8 * k, value, true);
    // A unit is only kept; the lengths are bounded by the model, the tolerances by 1.
    put(sizeNames[k], sizesAt + 8 * k, 1e300, k != 0);
    for (double value : {-1.0, -1e300})
      put(sizeNames[k], sizesAt + 8 * k, value, k != 1 || !KORRootSharedDataTOV::KORTOVLargeModelSize);
    put(sizeNames[k], sizesAt + 8 * k, 0.0, k == 0 || k == 3);
    put(sizeNames[k], sizesAt + 8 * k, 0.5 * values[k], false);
  }
  for (double value : {StreamNaN, 5.5e303, -1e300, 1e300})
  {
    put("revolution start", start, value, true);
    put("revolution end", start + 8, value, true);
  }
  for (double value : {100.0, -100.0})
  {
    put("revolution start", start, value, false);
    put("revolution end", start + 8, value, false);
  }
  // Behind the angles: the profile's limits, two arcs, then the mean radius, the unit and the mapping
  // of the profile's parameter (scale, shift). The modeler makes positive radii and units, and each
  // value within the model; a huge scale or shift, or limits far beyond the profile, gave surfaces
  // that evaluate to NaN.
  const std::size_t profileLow = start + 16;
  const std::size_t radius = profileLow + 16 + 8;
  for (const auto& [field, at] : {std::pair<const char*, std::size_t>{"revolution profile low", profileLow},
                                  {"revolution profile high", profileLow + 8},
                                  {"revolution profile shift", radius + 24}})
  {
    put(field, at, 1e300, true);
    put(field, at, -1e300, true);
  }
  for (const auto& [field, at] : {std::pair<const char*, std::size_t>{"revolution radius", radius},
                                  {"revolution unit", radius + 8},
                                  {"revolution profile scale", radius + 16}})
  {
    put(field, at, 1e300, true);
    put(field, at, 1e-300, true);
  }
  put("revolution radius", radius, -1.0, true);
  put("revolution unit", radius + 8, -2.0, true);
  put("revolution profile scale", radius + 16, 2.0, false);
  put("revolution profile shift", radius + 24, 0.5, false);
  for (double value : {StreamNaN, -1.27e308, 1e300, -1e60})
  {
    put("p-line low", low, value, true);
    put("p-line high", low + 8, value, true);
  }
  put("p-line low", low, StreamDoubleAt(_saved, low + 8) + 1.0, true);
  put("p-line high", low + 8, StreamDoubleAt(_saved, low) - 1.0, true);
  put("p-line low", low, StreamDoubleAt(_saved, low) - 1.0, false);
  // The seeded sweep: bytes set and doubles put anywhere in the records, a bounded count.
  std::mt19937 random(20261215u);
  const std::size_t from = layout.records.front();
  const double doubles[] = {StreamNaN, StreamInf, 1e300, -1e300, 5.5e303, 0.0};
  for (int i = 0; i < 400; ++i)
  {
    const std::size_t at = from + random() % (layout.end - 8 - from);
    if (i % 2)
      changes.push_back({"byte at " + std::to_string(at), at, 0.0, true, static_cast<unsigned char>(random())});
    else
    {
      const double value = doubles[random() % std::size(doubles)];
      changes.push_back({"double at " + std::to_string(at) + " := " + StreamText(value), at, value});
    }
  }

  long accepted = 0;
  for (const StreamChange& change : changes)
  {
    KORTOVBytes bytes = _saved;
    StreamApply(bytes, change);
    const bool read = Check(bytes, change.name, accepted);
    EXPECT_FALSE(read && change.mustBeRefused) << change.name << " was read";
  }
  // The sweep reads some changed streams as valid (a change of a value no one checks).
  EXPECT_GT(accepted, 0);
}
