#include "Support/BaseImplTestGeometry.h"
#include "Support/FrFTestGeometry.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORKnotVector.h"
#include "Support/KORKnotVectorTestTools.h"
#include "KORLine.h"
#include "KORMathFunctionX.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "Support/KORNurbsFormTestTools.h"
#include "KORNurbsSurface.h"
#include "KnotVectors/KORNurbsKnotSequence.h"
#include "KORParameterizationOption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Model size about 10: "exact" means within 1e-12 of it.
constexpr double kExact = 1e-11;

const KORSplineData kCubicTwoForms = {3,
                                      {0.0, 0.7, 1.5, 3.0},
                                      {4, 1, 2, 4},
                                      2,
                                      {{0, 0, 0},
                                       {1, -2, 0.5},
                                       {1, 2, 3},
                                       {-1, 0.5, 2},
                                       {3, 1, -1},
                                       {2, 3, 1},
                                       {4, 0, 2},
                                       {1, 4, -2},
                                       {5, 2, 0},
                                       {-2, 5, 1},
                                       {6, -1, 3},
                                       {0, 6, 0},
                                       {7, 1, 1},
                                       {3, 7, 4}}};

const KORSplineData kRationalQuadratic = {2,
                                          {0.0, 1.0, 2.0, 3.0},
                                          {3, 1, 1, 3},
                                          1,
                                          {{0, 0, 0}, {2, 3, 1}, {4, -1, 2}, {6, 2, -1}, {8, 0, 0}},
                                          {1.0, 2.0, 0.5, 1.5, 1.0}};

const KORSplineData kLinearPlane = {1, {0.0, 1.0, 2.5}, {2, 1, 2}, 1, {{0, 0, 0}, {3, 1, 0}, {4, -2, 0}}, {}, 2};

const KORSplineData kQuinticBezier = {5,
                                      {-1.0, 2.0},
                                      {6, 6},
                                      1,
                                      {{0, 0, 0}, {1, 3, 0}, {2, -1, 1}, {4, 2, 2}, {5, 5, -1}, {7, 1, 0}}};

// The largest degree whose blossoms run column by column, with one form (an odd row width), and a
// degree above it, whose blossoms run row by row.
const KORSplineData kSeventhDegree = {7,
                                      {0.0, 1.2, 2.0},
                                      {8, 3, 8},
                                      1,
                                      {{0, 0, 0},
                                       {1, 2, -1},
                                       {2, -1, 3},
                                       {3, 4, 1},
                                       {5, 0, -2},
                                       {6, 3, 2},
                                       {7, -2, 0},
                                       {8, 5, 4},
                                       {9, 1, -3},
                                       {10, 4, 1},
                                       {11, 0, 2}}};

const KORSplineData kNinthDegreeTwoForms = {9,
                                            {-0.5, 1.5},
                                            {10, 10},
                                            2,
                                            {{0, 0, 0},   {0, 1, 1},   {1, 3, -1}, {1, 4, 2},  {2, -1, 2},
                                             {2, 0, 4},   {3, 2, 0},   {4, 3, -2}, {4, 5, 1},  {5, 1, 3},
                                             {5, -2, 1},  {6, 0, -1},  {7, 4, 3},  {7, 2, 5},  {8, 0, 0},
                                             {9, 3, 1},   {9, -1, 2},  {10, 2, 0}, {10, 4, -1}, {11, 1, 2}}};

struct NamedData
{
  const char* name;
  const KORSplineData* data;
};

const NamedData kCurves[] = {{"cubic, two forms", &kCubicTwoForms},
                             {"rational quadratic", &kRationalQuadratic},
                             {"linear in a plane", &kLinearPlane},
                             {"quintic Bezier", &kQuinticBezier}};

void ExpectInternalRefusal(const std::function<void()>& iCall)
{
  try
  {
    iCall();
    ADD_FAILURE() << "no error raised";
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20002u);
    ASSERT_EQ(error.GetStringParameterCount(), 1);
    EXPECT_STREQ(error.GetStringParameter(1), "KORMathNurbsMultiForm");
  }
}

std::vector<double> PoleCoordinates(const KORMathNurbsMultiForm& iForm)
{
  std::vector<double> values;
  for (long k = 0; k < iForm.GetNumberOfCPs(); ++k)
  {
    const KORMathPoint& pole = iForm.GetControlPoints()[k];
    values.insert(values.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
  }
  if (iForm.IsRational())
    values.insert(values.end(), iForm.GetWeights(), iForm.GetWeights() + iForm.GetNumberOfCPs());
  return values;
}

void ExpectSameValues(const std::vector<double>& iActual, const std::vector<double>& iExpected, double iTolerance)
{
  ASSERT_EQ(iActual.size(), iExpected.size());
  for (size_t k = 0; k < iActual.size(); ++k)
    EXPECT_NEAR(iActual[k], iExpected[k], iTolerance) << "value " << k;
}

// Multiplicity of a knot value, 0 when it is not a knot.
long MultiplicityAt(const KORMathNurbsMultiForm& iForm, double iKnot)
{
  const std::vector<double> knots = KORKnotsOf(*iForm.GetKnotVector());
  for (size_t k = 0; k < knots.size(); ++k)
    if (knots[k] == iKnot)
      return iForm.GetKnotVector()->GetKnotMultiplicity(static_cast<long>(k) + 1);
  return 0;
}

// Exposes the projection onto another knot vector.
class ProjectedForm : public KORMathNurbsMultiForm
{
public:
  explicit ProjectedForm(const KORMathNurbsMultiForm& iForm) : KORMathNurbsMultiForm(iForm) {}
  using KORMathNurbsMultiForm::ChangeKnotValuesAndMultiplicities;
};
} // namespace

TEST(KORMathNurbsMultiForm, DefaultFormIsEmpty)
{
  const KORMathNurbsMultiForm form;
  EXPECT_EQ(form.GetDimension(), 3);
  EXPECT_EQ(form.GetNumberOfForms(), 0);
  EXPECT_EQ(form.IsRational(), 0);
  EXPECT_EQ(form.IsLimited(), 0);
  EXPECT_EQ(form.GetNumberOfCPs(), 0);
  EXPECT_EQ(form.GetControlPoints(), nullptr);
  EXPECT_EQ(form.GetKnotVector(), nullptr);
  EXPECT_EQ(form.GetWeights(), nullptr);
}

TEST(KORMathNurbsMultiForm, AccessorsUsePoleMajorLayoutAndCheckRanks)
{
  std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
  EXPECT_EQ(form->GetNumberOfCPsByForm(), 7);
  EXPECT_EQ(form->GetNumberOfCPs(), 14);
  EXPECT_EQ(form->GetOneControlPoint(3, 2), KORMathPoint(2, 3, 1));
  form->SetOneControlPoint(7, 1, KORMathPoint(9, 9, 9));
  EXPECT_EQ(form->GetControlPoints()[12], KORMathPoint(9, 9, 9));
  // Without weights there is nothing to read or write.
  EXPECT_EQ(form->GetOneWeight(2, 1), 0.0);
  form->SetOneWeight(2, 1, 3.0);
  EXPECT_EQ(form->IsRational(), 0);
  EXPECT_EQ(form->GetOneWeight(2, 1), 0.0);

  const std::string where = "KORMathNurbsMultiForm::";
  KORMathNurbsMultiForm& f = *form;
  const KORExpectedInputError cases[] = {
    {"pole 0", [&] { f.GetOneControlPoint(0, 1); }, 0x20006, {"PoleRank in " + where + "GetOneControlPoint"}, {1, 7}},
    {"pole 8", [&] { f.SetOneControlPoint(8, 1, KORMathPoint()); }, 0x20006,
     {"PoleRank in " + where + "SetOneControlPoint"}, {1, 7}},
    {"form 3", [&] { f.GetOneWeight(1, 3); }, 0x20006, {"FormRank in " + where + "GetOneWeight"}, {1, 2}},
    {"huge form", [&] { f.SetOneWeight(1, 1L << 40, 1.0); }, 0x20006, {"FormRank in " + where + "SetOneWeight"},
     {1, 2}},
    {"form index", [&] { delete f.GetOneForm(2); }, 0x20006, {"FormIndex in " + where + "GetOneForm"}, {0, 1}}};
  for (const auto& error : cases)
    KORExpectInputError(error);
}

TEST(KORMathNurbsMultiForm, CopiesAreDeepAndKeepOffsetAndLimits)
{
  std::unique_ptr<KORMathNurbsMultiForm> source = kRationalQuadratic.Build();
  source->SetIndexOffset(2);
  source->SetLimits(0.5, 2.5);
  const KORMathNurbsMultiForm copy(*source);
  KORMathNurbsMultiForm assigned;
  assigned = *source;
  source->SetOneWeight(2, 1, 7.0);
  for (const KORMathNurbsMultiForm* form : {&copy, static_cast<const KORMathNurbsMultiForm*>(&assigned)})
  {
    EXPECT_EQ(form->GetIndexOffset(), 2);
    EXPECT_EQ(form->IsLimited(), 1);
    EXPECT_EQ(form->GetOneWeight(2, 1), 2.0);
    EXPECT_EQ(form->GetKnotVector()->GetIndexOffset(), 0);
    KORExpectSameForms(*form, kRationalQuadratic, kExact);
  }
}

namespace
{
// Reaches the state a copy reads: the knot vector's own offset, and arrays longer than the poles.
struct KORMultiFormProbe : KORMathNurbsMultiForm
{
  explicit KORMultiFormProbe(const KORMathNurbsMultiForm& iForm) : KORMathNurbsMultiForm(iForm) {}
  void OffsetTheKnotVector(long iOffset) { _knotVector->SetIndexOffset(iOffset); }
  void PadTheArrays()
  {
    _poles.emplace_back(9.0, 9.0, 9.0);
    _weights.push_back(9.0);
  }
};

// Everything a form holds, as bits: a move must give what a copy gives, to the last bit.
std::vector<double> KORMultiFormBits(const KORMathNurbsMultiForm& iForm)
{
  std::vector<double> bits = {static_cast<double>(iForm.GetIndexOffset()), static_cast<double>(iForm.IsLimited()),
                              static_cast<double>(iForm.IsRational()), static_cast<double>(iForm.GetDimension()),
                              static_cast<double>(iForm.GetNumberOfForms())};
  double start = 0.0, end = 0.0;
  iForm.GetLimits(start, end);
  bits.insert(bits.end(), {start, end});
  const KORKnotVector* knotVector = iForm.GetKnotVector();
  if (!knotVector)
    return bits;
  const double* knots = nullptr;
  knotVector->GetKnots(knots);
  bits.insert(bits.end(), knots, knots + knotVector->GetNumberOfKnots());
  for (long rank = 1; rank <= knotVector->GetNumberOfKnots(); ++rank)
    bits.push_back(static_cast<double>(knotVector->GetKnotMultiplicity(rank)));
  bits.insert(bits.end(), {static_cast<double>(knotVector->GetDegree()), static_cast<double>(knotVector->IsPeriodic()),
                           static_cast<double>(knotVector->IsUniform()),
                           static_cast<double>(knotVector->GetIndexOffset())});
  for (long k = 0; k < iForm.GetNumberOfCPs(); ++k)
  {
    const KORMathPoint& pole = iForm.GetControlPoints()[k];
    bits.insert(bits.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
    if (iForm.IsRational())
      bits.push_back(iForm.GetWeights()[k]);
  }
  return bits;
}

void KORExpectSameBits(const KORMathNurbsMultiForm& iActual, const KORMathNurbsMultiForm& iExpected)
{
  const std::vector<double> actual = KORMultiFormBits(iActual), expected = KORMultiFormBits(iExpected);
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_EQ(0, std::memcmp(actual.data(), expected.data(), actual.size() * sizeof(double)));
}
} // namespace

TEST(KORMathNurbsMultiForm, MovesGiveWhatCopiesGiveAndLeaveTheSourceEmpty)
{
  struct Case
  {
    const char* name;
    std::function<KORMultiFormProbe()> make;
  };
  const Case cases[] = {
    {"two cubic forms", [] { return KORMultiFormProbe(*kCubicTwoForms.Build()); }},
    {"rational, offset and limited",
     []
     {
       KORMultiFormProbe form(*kRationalQuadratic.Build());
       form.SetIndexOffset(2);
       form.SetLimits(0.5, 2.5);
       return form;
     }},
    {"the knot vector's own offset",
     []
     {
       KORMultiFormProbe form(*kCubicTwoForms.Build());
       form.OffsetTheKnotVector(3);
       return form;
     }},
    {"arrays longer than the poles",
     []
     {
       KORMultiFormProbe form(*kRationalQuadratic.Build());
       form.PadTheArrays();
       return form;
     }},
    {"empty", [] { return KORMultiFormProbe(KORMathNurbsMultiForm()); }},
  };
  // Targets of the assignments: empty, or holding a form of other sizes, limits and offsets.
  auto held = []
  {
    KORMathNurbsMultiForm form(*kCubicTwoForms.Build());
    form.SetLimits(1.0, 2.0);
    form.SetIndexOffset(-1);
    return form;
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    {
      KORMultiFormProbe source = c.make();
      const KORMathNurbsMultiForm copy(static_cast<const KORMathNurbsMultiForm&>(c.make()));
      const KORMathNurbsMultiForm moved(std::move(static_cast<KORMathNurbsMultiForm&>(source)));
      KORExpectSameBits(moved, copy);
      EXPECT_EQ(source.GetKnotVector(), nullptr);
      EXPECT_EQ(source.GetNumberOfCPs(), 0);
    }
    for (const bool holding : {false, true})
    {
      KORMultiFormProbe source = c.make();
      KORMathNurbsMultiForm copied = holding ? held() : KORMathNurbsMultiForm();
      KORMathNurbsMultiForm moved = holding ? held() : KORMathNurbsMultiForm();
      copied = static_cast<const KORMathNurbsMultiForm&>(c.make());
      moved = std::move(static_cast<KORMathNurbsMultiForm&>(source));
      KORExpectSameBits(moved, copied);
    }
  }
  // The free-form class moves the same way, and a form moved onto itself stays whole.
  KORFrFNurbsMultiForm form(*kRationalQuadratic.Build());
  const KORFrFNurbsMultiForm copy(form);
  KORFrFNurbsMultiForm moved(std::move(form));
  KORExpectSameBits(moved, copy);
  KORFrFNurbsMultiForm& alias = moved;
  moved = std::move(alias);
  KORExpectSameBits(moved, copy);
  form = std::move(moved);
  KORExpectSameBits(form, copy);
}

TEST(KORMathNurbsMultiForm, PointSetConstructorChecksItsSets)
{
  const KORKnotVector knotVector = kRationalQuadratic.KnotVector();
  KORMathSetOfPoints first;
  KORMathSetOfPoints second;
  for (long k = 0; k < 5; ++k)
  {
    first.AddPoint(KORMathPoint(k, 0, 0));
    second.AddPoint(KORMathPoint(0, k, 0));
  }
  const double weights[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const KORMathSetOfPoints* sets[] = {&first, &second};
  const KORMathNurbsMultiForm form(sets, 1, &knotVector, 3, 2, weights);
  // The caller's weights come form after form.
  EXPECT_EQ(form.GetOneWeight(2, 1), 2.0);
  EXPECT_EQ(form.GetOneWeight(2, 2), 7.0);
  EXPECT_EQ(form.GetOneControlPoint(4, 2), KORMathPoint(0, 3, 0));

  KORMathSetOfPoints shortSet;
  shortSet.AddPoint(KORMathPoint());
  const KORMathSetOfPoints* mixed[] = {&first, &shortSet};
  const KORMathSetOfPoints* tooShort[] = {&shortSet};
  ExpectInternalRefusal([&] { KORMathNurbsMultiForm(mixed, 0, &knotVector, 3, 2, nullptr); });
  ExpectInternalRefusal([&] { KORMathNurbsMultiForm(tooShort, 0, &knotVector, 3, 1, nullptr); });
}

TEST(KORMathNurbsMultiForm, EvaluationMatchesTheBasisRecursion)
{
  for (const NamedData& curve : kCurves)
  {
    SCOPED_TRACE(curve.name);
    std::unique_ptr<KORMathNurbsMultiForm> form = curve.data->Build();
    KORExpectSameForms(*form, *curve.data, kExact);

    // All forms at once, form after form.
    const long dimension = form->GetDimension();
    std::vector<double> all(static_cast<size_t>(dimension * form->GetNumberOfForms()));
    form->EvalND(0.3, 1, KORCrvEvalCommand::EvalPoint, all.data(), nullptr, nullptr);
    for (long f = 0; f < form->GetNumberOfForms(); ++f)
    {
      const auto expected = KORReferenceEval(*curve.data, static_cast<size_t>(f), 0, curve.data->knots[0] + 0.3);
      for (long c = 0; c < dimension; ++c)
        EXPECT_NEAR(all[static_cast<size_t>(f * dimension + c)], expected[0][static_cast<size_t>(c)], kExact);
    }
  }
}

TEST(KORMathNurbsMultiForm, EvaluationOfEveryDegreeMatchesTheBasisRecursion)
{
  // Degrees on both sides of what the evaluation's stack buffers hold (11), rational and two forms,
  // poles on a tilted wave off the origin, two arcs with an inner knot of multiplicity 2 (1 at degree 1).
  for (long degree = 1; degree <= 14; ++degree)
  {
    SCOPED_TRACE(degree);
    const long inner = std::min(2L, degree);
    KORSplineData data = {degree, {1.5, 2.25, 4.0}, {degree + 1, inner, degree + 1}, 2, {}};
    const long poles = degree + 1 + inner;
    for (long i = 0; i < poles; ++i)
      for (long f = 0; f < 2; ++f)
      {
        const double s = 0.7 * static_cast<double>(i) + 0.3 * static_cast<double>(f);
        data.poles.push_back({3.0 + 0.8 * s + 0.2 * std::sin(s), -2.0 + 0.6 * s - 0.5 * std::cos(1.3 * s),
                              1.0 + 0.3 * s + 0.4 * std::sin(2.1 * s)});
        data.weights.push_back(1.0 + 0.25 * std::sin(1.7 * s) * std::sin(1.7 * s));
      }
    std::unique_ptr<KORMathNurbsMultiForm> form = data.Build();
    KORExpectSameForms(*form, data, kExact);
  }
}

TEST(KORMathNurbsMultiForm, EvaluationInsideAnArcAgreesWithTheRecursionPastTheArcBefore)
{
  // Inside an arc the forms read the arc's polynomial basis; a local value past the arc before it
  // reaches the same point through the basis recursion. Rational and polynomial, two forms, a double
  // inner knot, poles on a tilted helix off the origin; every form at once and one by one.
  for (const bool rational : {false, true})
  {
    SCOPED_TRACE(rational);
    KORSplineData data = {3, {-2.0, -1.3, 0.1, 0.6, 2.4}, {4, 1, 2, 1, 4}, 2, {}};
    const long poles = 4 + 1 + 2 + 1;
    for (long i = 0; i < poles; ++i)
      for (long f = 0; f < 2; ++f)
      {
        const double s = 0.9 * static_cast<double>(i) + 0.4 * static_cast<double>(f);
        const double x = 2.0 * std::cos(s);
        const double y = 2.0 * std::sin(s);
        const double z = 0.5 * s;
        // Tilted: rotated about (1, 1, 0) / sqrt 2 by 30 degrees, moved off the origin.
        data.poles.push_back({10.0 + 0.9330 * x + 0.0670 * y + 0.3536 * z, -7.0 + 0.0670 * x + 0.9330 * y - 0.3536 * z,
                              3.0 - 0.3536 * x + 0.3536 * y + 0.8660 * z});
        if (rational)
          data.weights.push_back(1.0 + 0.4 * std::sin(1.3 * s) * std::sin(1.3 * s));
      }
    const std::unique_ptr<KORMathNurbsMultiForm> form = data.Build();
    for (size_t arc = 1; arc + 1 < data.knots.size(); ++arc)
    {
      const double before = data.knots[arc] - data.knots[arc - 1];
      const double length = data.knots[arc + 1] - data.knots[arc];
      for (int k = 1; k < 16; ++k)
      {
        const double u = length * k / 16.0;
        double inside[3][6];
        double past[3][6];
        form->EvalND(u, static_cast<long>(arc) + 1, KORCrvEvalCommand::EvalUpToSecondDerivative, inside[0], inside[1],
                     inside[2]);
        form->EvalND(before + u, static_cast<long>(arc), KORCrvEvalCommand::EvalUpToSecondDerivative, past[0], past[1],
                     past[2]);
        for (size_t order = 0; order < 3; ++order)
          for (size_t c = 0; c < 6; ++c)
            EXPECT_NEAR(inside[order][c], past[order][c], 1e-12 * (1.0 + std::fabs(past[order][c])))
              << "arc " << arc << " u " << u << " order " << order << " value " << c;
        double one[3][3];
        form->Eval(u, static_cast<long>(arc) + 1, 2L, KORCrvEvalCommand::EvalUpToSecondDerivative, one[0], one[1],
                   one[2]);
        for (size_t order = 0; order < 3; ++order)
          for (size_t c = 0; c < 3; ++c)
            EXPECT_EQ(one[order][c], inside[order][3 + c]);
      }
    }
    KORExpectSameForms(*form, data, kExact);
  }
}

TEST(KORMathNurbsMultiForm, EvaluationFollowsChangesOfTheKnotVector)
{
  // Evaluated first (its knot sequence kept), then changed: each change is seen at once.
  std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
  KORExpectSameForms(*form, kCubicTwoForms, kExact);

  form->ChangeParametricSpace(-1.0, 5.0);
  KORSplineData moved = kCubicTwoForms;
  for (double& knot : moved.knots)
    knot = -1.0 + 6.0 * (knot - kCubicTwoForms.knots.front()) / (kCubicTwoForms.knots.back() - kCubicTwoForms.knots.front());
  KORExpectSameForms(*form, moved, kExact);

  // Assigned from another form on other knots, into the same knot vector object.
  std::unique_ptr<KORMathNurbsMultiForm> other = kCubicTwoForms.Build();
  other->KnotInsertion(1.1, 2);
  *form = *other;
  for (long f = 1; f <= 2; ++f)
    for (double u : {-1.0, 0.3, 1.1, 1.4, 2.9})
    {
      const auto expected = KORFormEvalAt(*other, f, u);
      const auto actual = KORFormEvalAt(*form, f, u);
      for (size_t k = 0; k < 3; ++k)
        for (size_t c = 0; c < 3; ++c)
          EXPECT_EQ(actual[k][c], expected[k][c]);
    }
  KORExpectSameForms(*form, kCubicTwoForms, kExact);
}

TEST(KORMathNurbsMultiForm, EvaluationAtArcEndsTakesTheArcsOwnSide)
{
  // A cubic with a C0 junction at 1: the end of arc 1 and the start of arc 2 have different tangents.
  const KORSplineData corner = {3, {0.0, 1.0, 3.0}, {4, 3, 4}, 1,
                                {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {3, -2, 1}, {4, -3, 0}, {6, 0, 0}}};
  std::unique_ptr<KORMathNurbsMultiForm> form = corner.Build();
  double point[3];
  double first[3];
  double second[3];
  form->Eval(1.0 - 1e-9, 1, 1, KORCrvEvalCommand::EvalUpToSecondDerivative, point, first, second);
  const auto left = KORReferenceEval(corner, 0, 0, 1.0);
  form->Eval(0.0, 2, 1, KORCrvEvalCommand::EvalUpToSecondDerivative, point, first, second);
  const auto right = KORReferenceEval(corner, 0, 1, 1.0);
  for (size_t c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(point[c], right[0][c], kExact);
    EXPECT_NEAR(first[c], right[1][c], kExact);
    EXPECT_NEAR(second[c], right[2][c], kExact);
  }
  form->Eval(1.0 - 1e-9, 1, 1, KORCrvEvalCommand::EvalUpToSecondDerivative, point, first, second);
  for (size_t c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(point[c], left[0][c], kExact);
    EXPECT_NEAR(first[c], left[1][c], kExact);
    EXPECT_NEAR(second[c], left[2][c], kExact);
  }
  // Bezier ends: d (P1 - P0) / h at the start of arc 2, d (P3 - P2) / h at the end of arc 1.
  const double rightTangent[] = {0.0, -3.0, 1.5};
  const double leftTangent[] = {3.0, -3.0, 0.0};
  for (size_t c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(right[1][c], rightTangent[c], kExact);
    EXPECT_NEAR(first[c], leftTangent[c], kExact);
  }

  // Only what the command asks for is written.
  double untouched[3] = {7, 7, 7};
  form->Eval(0.5, 1, 1, KORCrvEvalCommand::EvalFirstDerivative, untouched, first, nullptr);
  EXPECT_EQ(untouched[0], 7.0);
}

TEST(KORMathNurbsMultiForm, RationalQuadraticCircleIsExact)
{
  // A full circle of radius 5 about (1, 2, 3) in the plane z = 3: four quarter arcs with weights sqrt(2) / 2.
  const double r = 5.0;
  const double w = std::sqrt(0.5);
  const KORSplineData circle = {2,
                                {0.0, 1.0, 2.0, 3.0, 4.0},
                                {3, 2, 2, 2, 3},
                                1,
                                {{1 + r, 2, 3},
                                 {1 + r, 2 + r, 3},
                                 {1, 2 + r, 3},
                                 {1 - r, 2 + r, 3},
                                 {1 - r, 2, 3},
                                 {1 - r, 2 - r, 3},
                                 {1, 2 - r, 3},
                                 {1 + r, 2 - r, 3},
                                 {1 + r, 2, 3}},
                                {1, w, 1, w, 1, w, 1, w, 1}};
  std::unique_ptr<KORMathNurbsMultiForm> form = circle.Build();
  for (long arc = 1; arc <= 4; ++arc)
    for (const double t : {0.0, 0.2, 0.5, 0.9, 1.0})
    {
      KORMathPoint point;
      KORMathVector first;
      KORMathVector second;
      form->Eval(t, arc, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second);
      const KORMathVector radius = point - KORMathPoint(1, 2, 3);
      EXPECT_NEAR(radius.Norm(), r, 1e-12 * r);
      EXPECT_NEAR(radius.GetZ(), 0.0, 1e-12 * r);
      // The tangent is orthogonal to the radius and the curvature is 1 / r.
      EXPECT_NEAR(radius * first, 0.0, 1e-12 * r * first.Norm());
      const double speed = first.Norm();
      EXPECT_NEAR((first ^ second).Norm() / (speed * speed * speed), 1.0 / r, 1e-12);
      // Closed form of the first quarter: (1 - t)^2 P0 + 2 t (1 - t) w P1 + t^2 P2 over its weight.
      if (arc != 1)
        continue;
      const double d = (1 - t) * (1 - t) + 2 * t * (1 - t) * w + t * t;
      const double dd = -2 * (1 - t) + 2 * (1 - 2 * t) * w + 2 * t;
      const double nx = (1 - t) * (1 - t) * r + 2 * t * (1 - t) * w * r;
      const double ny = 2 * t * (1 - t) * w * r + t * t * r;
      const double dnx = -2 * (1 - t) * r + 2 * (1 - 2 * t) * w * r;
      const double dny = 2 * (1 - 2 * t) * w * r + 2 * t * r;
      EXPECT_NEAR(first.GetX(), (dnx * d - nx * dd) / (d * d), 1e-12 * r);
      EXPECT_NEAR(first.GetY(), (dny * d - ny * dd) / (d * d), 1e-12 * r);
    }
}

TEST(KORMathNurbsMultiForm, EvaluationRefusals)
{
  std::unique_ptr<KORMathNurbsMultiForm> plane = kLinearPlane.Build();
  std::unique_ptr<KORMathNurbsMultiForm> space = kCubicTwoForms.Build();
  KORMathPoint point;
  double values[3];
  ExpectInternalRefusal([&] { plane->Eval(0.5, 1, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr); });
  ExpectInternalRefusal([&] { space->Eval(0.5, 1, 3L, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr); });
  ExpectInternalRefusal([&] { space->Eval(0.5, 1, 0L, KORCrvEvalCommand::EvalPoint, values, nullptr, nullptr); });
  // Past the last knot there is no curve.
  ExpectInternalRefusal([&] { space->Eval(2.0, 3, 1L, KORCrvEvalCommand::EvalPoint, values, nullptr, nullptr); });
  // An arc that the knot vector does not have.
  EXPECT_THROW(space->Eval(0.1, 4, 1L, KORCrvEvalCommand::EvalPoint, values, nullptr, nullptr),
               KORGeometricObjectsInputError);
}

TEST(KORMathNurbsMultiForm, KnotInsertionReproducesTheForms)
{
  struct Case
  {
    const char* name;
    const KORSplineData* data;
    std::vector<double> knots;
    std::vector<long> multiplicities;
    long addedPoles;
  };
  const Case cases[] = {
    {"new simple knot", &kCubicTwoForms, {0.3}, {1}, 1},
    {"new knot to full multiplicity", &kCubicTwoForms, {2.2}, {4}, 4},
    {"existing knot raised", &kCubicTwoForms, {1.5}, {3}, 1},
    {"existing knot within tolerance", &kCubicTwoForms, {0.7 + 1e-14}, {2}, 1},
    {"several knots at once", &kCubicTwoForms, {0.2, 0.7, 2.9}, {2, 3, 1}, 5},
    {"rational", &kRationalQuadratic, {0.5, 1.0, 2.75}, {1, 2, 2}, 4},
    {"linear", &kLinearPlane, {0.25, 2.0}, {1, 1}, 2},
    {"Bezier split point", &kQuinticBezier, {0.5}, {5}, 5},
    {"not above the current multiplicity", &kCubicTwoForms, {1.5, 0.0}, {2, 4}, 0},
    {"seventh degree, one form", &kSeventhDegree, {0.4, 1.2, 1.7}, {2, 5, 1}, 5},
    {"ninth degree Bezier, two forms", &kNinthDegreeTwoForms, {0.0, 0.9}, {3, 1}, 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::unique_ptr<KORMathNurbsMultiForm> form = c.data->Build();
    const long before = form->GetNumberOfCPsByForm();
    form->MultipleKnotInsertion(c.knots.data(), c.multiplicities.data(), static_cast<long>(c.knots.size()));
    EXPECT_EQ(form->GetNumberOfCPsByForm(), before + c.addedPoles);
    KORExpectSameForms(*form, *c.data, kExact);
  }
}

TEST(KORMathNurbsMultiForm, InsertionEdgeCases)
{
  // 0.5 twice into a cubic Bezier on [0, 1]: two more poles, same curve.
  const KORSplineData bezier = {3, {0.0, 1.0}, {4, 4}, 1, {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}}};
  std::unique_ptr<KORMathNurbsMultiForm> form = bezier.Build();
  form->KnotInsertion(0.5, 2);
  EXPECT_EQ(form->GetNumberOfCPsByForm(), 6);
  EXPECT_EQ(KORMultiplicitiesOf(*form->GetKnotVector()), (std::vector<long>{4, 2, 4}));
  KORExpectSameForms(*form, bezier, kExact);

  // A multiplicity above d + 1 is refused by the knot vector before anything changes.
  const std::vector<double> before = PoleCoordinates(*form);
  EXPECT_THROW(form->KnotInsertion(0.25, 5), KORGeometricObjectsInputError);
  EXPECT_THROW(form->KnotInsertion(1.5, 1), KORGeometricObjectsInputError);
  EXPECT_EQ(PoleCoordinates(*form), before);
  EXPECT_EQ(form->GetNumberOfCPsByForm(), 6);
}

TEST(KORMathNurbsMultiForm, PeriodicFormsEvaluateAndRefine)
{
  // Uniform periodic cubic on a square: at the start of arc c the point is (P(c-1) + 4 P(c) + P(c+1)) / 6.
  const KORKnotVector knotVector(3, 1, 4, 0.0, 1.0);
  const KORMathPoint square[] = {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}};
  KORMathNurbsMultiForm form;
  form.Set(square, 0, &knotVector, 3, 1, nullptr);
  auto knotPoint = [&](long iPole) {
    const KORMathPoint& a = square[(iPole + 3) % 4];
    const KORMathPoint& b = square[iPole % 4];
    const KORMathPoint& c = square[(iPole + 1) % 4];
    return (a + 4.0 * b + c) / 6.0;
  };
  auto expectPoint = [](const KORMathPoint& iActual, const KORMathPoint& iExpected) {
    EXPECT_NEAR(iActual.DistanceTo(iExpected), 0.0, kExact);
  };
  auto pointAt = [](const KORMathNurbsMultiForm& iForm, double iU) {
    const auto values = KORFormEvalAt(iForm, 1, iU);
    return KORMathPoint(values[0][0], values[0][1], values[0][2]);
  };
  for (long arc = 1; arc <= 4; ++arc)
  {
    KORMathPoint point;
    form.Eval(0.0, arc, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr);
    expectPoint(point, knotPoint(arc));
  }
  std::vector<KORMathPoint> samples;
  for (double u = 0.0; u < 4.0; u += 0.3)
    samples.push_back(pointAt(form, u));

  KORMathNurbsMultiForm refined(form);
  refined.KnotInsertion(2.5, 2);
  EXPECT_EQ(refined.GetKnotVector()->IsPeriodic(), 1);
  EXPECT_EQ(refined.GetNumberOfCPsByForm(), 6);
  // Clamping at the first knot ends the periodicity; the curve stays.
  KORMathNurbsMultiForm clamped(form);
  clamped.KnotInsertion(0.0, 4);
  EXPECT_EQ(clamped.GetKnotVector()->IsPeriodic(), 0);
  expectPoint(clamped.GetControlPoints()[0], knotPoint(1));
  // A projection onto the same periodic space (the periodic path of a degree change) is exact.
  KORMathNurbsMultiForm projected(form);
  projected.SetDegree(3, 0, 0);
  EXPECT_EQ(projected.GetKnotVector()->IsPeriodic(), 1);
  for (const KORMathNurbsMultiForm* result : {&refined, &clamped, &projected})
  {
    size_t k = 0;
    for (double u = 0.0; u < 4.0; u += 0.3)
      expectPoint(pointAt(*result, u), samples[k++]);
  }
  // Restriction across the period's start clamps the form.
  KORMathNurbsMultiForm restricted(form);
  const double domain[2] = {0.5, 3.5};
  restricted.ActiveSplit(domain);
  EXPECT_EQ(restricted.GetKnotVector()->IsPeriodic(), 0);
  size_t k = 0;
  for (double u = 0.0; u < 4.0; u += 0.3, ++k)
    if (u >= 0.5 && u <= 3.5)
    {
      expectPoint(pointAt(restricted, u), samples[k]);
    }
}

TEST(KORMathNurbsMultiForm, RemovalOfAnInsertedKnotGivesBackThePoles)
{
  struct Case
  {
    const char* name;
    const KORSplineData* data;
    double knot;
    long multiplicity;
  };
  const Case cases[] = {{"simple new knot", &kCubicTwoForms, 2.1, 1},
                        {"double new knot", &kCubicTwoForms, 0.4, 2},
                        {"raised existing knot", &kCubicTwoForms, 1.5, 4},
                        {"rational", &kRationalQuadratic, 1.6, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::unique_ptr<KORMathNurbsMultiForm> form = c.data->Build();
    const std::vector<double> original = PoleCoordinates(*form);
    const long before = MultiplicityAt(*form, c.knot);
    form->KnotInsertion(c.knot, c.multiplicity);
    form->NaturalKnotRemoval(c.knot, c.multiplicity - before);
    ExpectSameValues(PoleCoordinates(*form), original, kExact);
    EXPECT_EQ(KORKnotsOf(*form->GetKnotVector()), c.data->knots);
  }

  // Degenerate requests change nothing: an absent knot, too many occurrences, an end knot.
  std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
  const std::vector<double> original = PoleCoordinates(*form);
  form->NaturalKnotRemoval(1.0, 1);
  form->NaturalKnotRemoval(0.7, 2);
  form->NaturalKnotRemoval(0.0, 1);
  form->NaturalKnotRemoval(3.0, 4);
  EXPECT_EQ(PoleCoordinates(*form), original);

  // Several knots at once, one of them vanishing and one skipped, give back the poles as well, in
  // either order: a later removal below an earlier one moves rows already in place.
  const double removedUp[] = {0.4, 0.7, 2.1};
  const double removedDown[] = {2.1, 0.7, 0.4};
  for (const double* removed : {removedUp, removedDown})
  {
    std::unique_ptr<KORMathNurbsMultiForm> several = kCubicTwoForms.Build();
    const double inserted[] = {0.4, 2.1};
    const long multiplicities[] = {2, 2};
    several->MultipleKnotInsertion(inserted, multiplicities, 2);
    several->NaturalKnotRemoval(removed, 3, 2);
    ExpectSameValues(PoleCoordinates(*several), original, kExact);
    EXPECT_EQ(KORKnotsOf(*several->GetKnotVector()), kCubicTwoForms.knots);
  }
}

TEST(KORMathNurbsMultiForm, DegreeElevationReproducesTheForms)
{
  struct Case
  {
    const char* name;
    const KORSplineData* data;
    long increment;
  };
  const Case cases[] = {{"cubic by one", &kCubicTwoForms, 1},
                        {"rational by two", &kRationalQuadratic, 2},
                        {"linear by three", &kLinearPlane, 3},
                        {"quintic Bezier by one", &kQuinticBezier, 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::unique_ptr<KORMathNurbsMultiForm> form = c.data->Build();
    const long arcs = form->GetKnotVector()->GetNumberOfArcs();
    const long before = form->GetNumberOfCPsByForm();
    form->IncreaseDegree(c.increment);
    EXPECT_EQ(form->GetKnotVector()->GetDegree(), c.data->degree + c.increment);
    EXPECT_EQ(form->GetNumberOfCPsByForm(), before + c.increment * arcs);
    KORExpectSameForms(*form, *c.data, kExact);
  }
  // A quadratic with 3 arcs gains 3 poles per step.
  std::unique_ptr<KORMathNurbsMultiForm> quadratic = kRationalQuadratic.Build();
  quadratic->SetDegree(3, 0, 0);
  EXPECT_EQ(quadratic->GetNumberOfCPsByForm(), 8);
  KORExpectSameForms(*quadratic, kRationalQuadratic, kExact);
}

TEST(KORMathNurbsMultiForm, ArcByArcElevationMatchesBlossoms)
{
  // Inner knots of every multiplicity below the degree, rational, two forms.
  const KORSplineData data = {3,
                              {0.0, 0.4, 1.0, 1.3, 2.2, 3.0},
                              {4, 1, 2, 3, 1, 4},
                              2,
                              {{0, 0, 0},  {1, 2, 0},  {2, -1, 1}, {3, 1, 2},  {4, 3, -1}, {5, 0, 1},
                               {6, 2, 2},  {7, -2, 0}, {8, 1, 3},  {9, 4, 1},  {10, 0, 0}, {11, 2, -2},
                               {12, 1, 1}, {13, 3, 0}, {14, -1, 2}, {15, 2, 1}, {16, 0, 3}, {17, 1, -1},
                               {18, 2, 0}, {19, 4, 2}, {20, 1, 1}, {21, 0, 0}},
                              {1.0, 1.2, 0.8, 1.5, 1.1, 0.9, 2.0, 1.0, 0.7, 1.3, 1.0,
                               1.4, 0.6, 1.2, 1.0, 1.1, 0.9, 1.6, 1.0, 0.8, 1.0, 1.0}};
  for (const long increment : {1L, 2L, 3L})
  {
    SCOPED_TRACE(increment);
    std::unique_ptr<KORMathNurbsMultiForm> form = data.Build();
    form->IncreaseDegree(increment);
    KORExpectSameForms(*form, data, kExact);

    // One degree at a time through blossoms gives the same poles.
    KORKnotVector knotVector = data.KnotVector();
    std::unique_ptr<KORMathNurbsMultiForm> original = data.Build();
    std::vector<double> rows;
    for (long k = 0; k < original->GetNumberOfCPs(); ++k)
    {
      const double w = original->GetWeights()[k];
      const KORMathPoint& pole = original->GetControlPoints()[k];
      rows.insert(rows.end(), {w * pole.GetX(), w * pole.GetY(), w * pole.GetZ(), w});
    }
    for (long step = 0; step < increment; ++step)
    {
      KORKnotVector elevated(knotVector);
      elevated.SetDegree(knotVector.GetDegree() + 1);
      rows = KORNurbsKnotSequence(knotVector).RefinedRows(rows.data(), 8, KORNurbsKnotSequence(elevated), true);
      knotVector = elevated;
    }
    ASSERT_EQ(static_cast<size_t>(form->GetNumberOfCPs() * 4), rows.size());
    for (long k = 0; k < form->GetNumberOfCPs(); ++k)
    {
      const double* row = rows.data() + 4 * k;
      EXPECT_NEAR(form->GetWeights()[k], row[3], 1e-12);
      EXPECT_NEAR(form->GetControlPoints()[k].DistanceTo(KORMathPoint(row[0] / row[3], row[1] / row[3],
                                                                      row[2] / row[3])),
                  0.0, 1e-12);
    }
  }
}

TEST(KORMathNurbsMultiForm, DegreeReductionKeepsWhatTheLowerDegreeHolds)
{
  // An elevated cubic comes back to degree 3 exactly, whatever the end conditions.
  for (long order = 0; order <= 2; ++order)
  {
    SCOPED_TRACE(order);
    std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
    form->IncreaseDegree(2);
    form->DecreaseDegree(2, order, 2 - order);
    EXPECT_EQ(form->GetKnotVector()->GetDegree(), 3);
    EXPECT_EQ(KORMultiplicitiesOf(*form->GetKnotVector()), kCubicTwoForms.multiplicities);
    KORExpectSameForms(*form, kCubicTwoForms, 1e-9);
  }
  // Over several arcs the degree does not go below 3; a single arc goes down to 1.
  std::unique_ptr<KORMathNurbsMultiForm> cubic = kCubicTwoForms.Build();
  cubic->DecreaseDegree(1, 0, 0);
  EXPECT_EQ(cubic->GetKnotVector()->GetDegree(), 3);
  const KORSplineData line = {1, {0.0, 2.0}, {2, 2}, 1, {{1, 1, 1}, {5, -1, 3}}};
  std::unique_ptr<KORMathNurbsMultiForm> raised = line.Build();
  raised->IncreaseDegree(2);
  raised->DecreaseDegree(2, 0, 0);
  EXPECT_EQ(raised->GetKnotVector()->GetDegree(), 1);
  KORExpectSameForms(*raised, line, 1e-9);
}

TEST(KORMathNurbsMultiForm, ProjectionOntoARefinedKnotVectorIsExact)
{
  const double knots[] = {0.0, 0.3, 0.7, 1.1, 1.5, 2.0, 3.0};
  const long multiplicities[] = {4, 1, 2, 1, 2, 1, 4};
  const KORKnotVector refined(3, 0, 7, knots, multiplicities, 0);
  for (const long order : {0L, 1L, 2L, 5L})
  {
    SCOPED_TRACE(order);
    ProjectedForm form(*kCubicTwoForms.Build());
    form.ChangeKnotValuesAndMultiplicities(&refined, 0, order, order);
    EXPECT_EQ(form.GetNumberOfCPsByForm(), refined.GetNumberOfControlPoints());
    KORExpectSameForms(form, kCubicTwoForms, kExact);
  }
  ProjectedForm rational(*kRationalQuadratic.Build());
  const double quadraticKnots[] = {0.0, 0.5, 1.0, 2.0, 2.5, 3.0};
  const long quadraticMultiplicities[] = {3, 1, 1, 1, 1, 3};
  const KORKnotVector quadraticRefined(2, 0, 6, quadraticKnots, quadraticMultiplicities, 0);
  rational.ChangeKnotValuesAndMultiplicities(&quadraticRefined, 0, 2, 2);
  EXPECT_EQ(rational.IsRational(), 1);
  KORExpectSameForms(rational, kRationalQuadratic, kExact);
}

TEST(KORMathNurbsMultiForm, ProjectionOntoACoarserKnotVectorKeepsItsEndConditions)
{
  // Onto one cubic arc: position, tangent and second derivative at both ends as the orders ask.
  const KORKnotVector bezier(3);
  const KORKnotVector wide(3, 0, 1, 0.0, 3.0);
  for (const long order : {0L, 1L})
  {
    SCOPED_TRACE(order);
    ProjectedForm form(*kCubicTwoForms.Build());
    form.ChangeKnotValuesAndMultiplicities(&wide, 0, order, order);
    ASSERT_EQ(form.GetNumberOfCPsByForm(), 4);
    for (long f = 0; f < 2; ++f)
      for (const double u : {0.0, 3.0})
      {
        const size_t arc = u == 0.0 ? 0 : 2;
        const auto expected = KORReferenceEval(kCubicTwoForms, static_cast<size_t>(f), arc, u);
        const auto actual = KORFormEvalAt(form, f + 1, u);
        for (long k = 0; k <= order; ++k)
          for (size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(actual[static_cast<size_t>(k)][c], expected[static_cast<size_t>(k)][c], 1e-9);
      }
  }
  // Fewer poles than the fixed ones need: nothing changes.
  ProjectedForm form(*kCubicTwoForms.Build());
  const std::vector<double> before = PoleCoordinates(form);
  const KORKnotVector line(1, 0, 1, 0.0, 3.0);
  form.ChangeKnotValuesAndMultiplicities(&line, 0, 1, 1);
  EXPECT_EQ(PoleCoordinates(form), before);
}

TEST(KORMathNurbsMultiForm, ProjectionOntoACoarserKnotVectorIsTheLeastSquaresAnswer)
{
  // x = t^2 and y = t on [0, 2] onto the hat functions of knots 0, 1, 2, the end poles kept: by hand,
  // the middle pole minimises the integral of (C - P0 N0 - P1 N1 - P2 N2)^2, so
  // P1 = (integral of C N1 - G10 P0 - G12 P2) / G11 = (7/6 - 4/6) / (2/3) = 3/4 for x; y = t lies in
  // the space and comes back exactly.
  const KORSplineData parabola = {2, {0.0, 2.0}, {3, 3}, 1, {{0, 0, 0}, {0, 1, 0}, {4, 2, 0}}};
  ProjectedForm form(*parabola.Build());
  const KORKnotVector hats(1, 0, 2, 0.0, 1.0);
  form.ChangeKnotValuesAndMultiplicities(&hats, 0, 0, 0);
  ASSERT_EQ(form.GetNumberOfCPsByForm(), 3);
  ExpectSameValues(PoleCoordinates(form), {0, 0, 0, 0.75, 1, 0, 4, 2, 0}, 1e-14);
}

TEST(KORMathNurbsMultiForm, EndConditionsOfOrdersZeroToTwoHold)
{
  // Coarser knot vectors that keep none of the old inner knots, the orders of the two ends mixed; the
  // quintic goes to a cubic and the cubic to a quadratic, so the end poles also carry the change of
  // degree. Position, then tangent, then second derivative hold at each end up to its order.
  auto knotVector = [](long iDegree, std::vector<double> iKnots) {
    std::vector<long> multiplicities(iKnots.size(), 1);
    multiplicities.front() = multiplicities.back() = iDegree + 1;
    return KORKnotVector(iDegree, 0, static_cast<long>(iKnots.size()), iKnots.data(), multiplicities.data(), 0);
  };
  struct Case
  {
    const char* name;
    const KORSplineData* data;
    KORKnotVector target;
    long startOrder;
    long endOrder;
  };
  const Case cases[] = {
    {"cubic, both ends of order 2", &kCubicTwoForms, knotVector(3, {0.0, 0.8, 1.6, 2.3, 3.0}), 2, 2},
    {"cubic, orders 0 and 2", &kCubicTwoForms, knotVector(3, {0.0, 1.2, 2.1, 3.0}), 0, 2},
    {"cubic to quadratic, orders 2 and 1", &kCubicTwoForms, knotVector(2, {0.0, 0.9, 1.9, 3.0}), 2, 1},
    {"quintic to cubic, orders 2 and 2", &kQuinticBezier, knotVector(3, {-1.0, -0.2, 0.5, 1.2, 2.0}), 2, 2},
    {"quintic to cubic, orders 1 and 0", &kQuinticBezier, knotVector(3, {-1.0, 0.4, 2.0}), 1, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ProjectedForm form(*c.data->Build());
    form.ChangeKnotValuesAndMultiplicities(&c.target, 0, c.startOrder, c.endOrder);
    ASSERT_EQ(form.GetNumberOfCPsByForm(), c.target.GetNumberOfControlPoints());
    const size_t lastArc = c.data->knots.size() - 2;
    const struct
    {
      double u;
      size_t arc;
      long order;
    } ends[] = {{c.data->knots.front(), 0, c.startOrder}, {c.data->knots.back(), lastArc, c.endOrder}};
    for (const auto& end : ends)
      for (long f = 0; f < c.data->nbForms; ++f)
      {
        const auto expected = KORReferenceEval(*c.data, static_cast<size_t>(f), end.arc, end.u);
        const auto actual = KORFormEvalAt(form, f + 1, end.u);
        for (long k = 0; k <= end.order; ++k)
          for (size_t x = 0; x < 3; ++x)
          {
            const double value = expected[static_cast<size_t>(k)][x];
            EXPECT_NEAR(actual[static_cast<size_t>(k)][x], value, 1e-10 * (1.0 + std::fabs(value)))
              << "at " << end.u << ", form " << f << ", order " << k;
          }
      }
  }
}

// Quintic Hermite data at more knots than a Bezier form of the same knots could hold (5 poles per arc,
// at most 32767): the C2 form is made all the same and gives the quintic back.
TEST(KORMathNurbsMultiForm, QuinticHermiteConstructionOnManyKnots)
{
  const long count = 7000;
  auto curve = [](double t, int k, int c) {
    // (t^5 - t, t^3, 1 - t^4) and its first two derivatives.
    const double values[3][3] = {{t * t * t * t * t - t, t * t * t, 1.0 - t * t * t * t},
                                 {5.0 * t * t * t * t - 1.0, 3.0 * t * t, -4.0 * t * t * t},
                                 {20.0 * t * t * t, 6.0 * t, -12.0 * t * t}};
    return values[k][c];
  };
  std::vector<double> knots;
  KORMathSetOfPointsND points(3), firsts(3), seconds(3);
  for (long i = 0; i < count; ++i)
  {
    const double t = std::pow(static_cast<double>(i) / (count - 1), 1.3);
    knots.push_back(t);
    const double p[3] = {curve(t, 0, 0), curve(t, 0, 1), curve(t, 0, 2)};
    const double d1[3] = {curve(t, 1, 0), curve(t, 1, 1), curve(t, 1, 2)};
    const double d2[3] = {curve(t, 2, 0), curve(t, 2, 1), curve(t, 2, 2)};
    points.AddPoint(p);
    firsts.AddPoint(d1);
    seconds.AddPoint(d2);
  }
  const KORKnotVector knotVector(0, count, knots.data(), 4);
  const KORMathNurbsMultiForm form(&knotVector, &points, &firsts, &seconds);
  EXPECT_EQ(form.GetNumberOfCPsByForm(), 3 * count);
  for (double t = 0.0; t <= 1.0; t += 1.0 / 97.0)
  {
    const auto actual = KORFormEvalAt(form, 1, t);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(actual[0][static_cast<size_t>(c)], curve(t, 0, c), 1e-12) << t;
  }
}

TEST(KORMathNurbsMultiForm, HermiteConstructionInterpolatesItsData)
{
  // Data of the cubic C(t) = (t^3 - 2t, 3t^2 + 1, 2 - t) + form offsets, at the knots.
  const double knots[] = {0.0, 0.5, 1.25, 2.0, 3.0};
  auto value = [](double t, int k, int c, int form) {
    const double shift = form * 10.0;
    switch (c)
    {
    case 0:
      return k == 0 ? t * t * t - 2 * t + shift : (k == 1 ? 3 * t * t - 2 : 6 * t);
    case 1:
      return k == 0 ? 3 * t * t + 1 : (k == 1 ? 6 * t : 6.0);
    default:
      return k == 0 ? 2 - t - shift : (k == 1 ? -1.0 : 0.0);
    }
  };
  // Degrees 6 and 7 take their middle poles from the raised cubic, the others only end poles.
  for (const long degree : {3L, 4L, 5L, 6L, 7L})
    for (const bool withSecond : {false, true})
    {
      SCOPED_TRACE(std::to_string(degree) + (withSecond ? " with second derivatives" : ""));
      KORMathSetOfPointsND points(6);
      KORMathSetOfPointsND firsts(6);
      KORMathSetOfPointsND seconds(6);
      for (const double t : knots)
      {
        double p[6];
        double d1[6];
        double d2[6];
        for (int c = 0; c < 6; ++c)
        {
          p[c] = value(t, 0, c % 3, c / 3);
          d1[c] = value(t, 1, c % 3, c / 3);
          d2[c] = value(t, 2, c % 3, c / 3);
        }
        points.AddPoint(p);
        firsts.AddPoint(d1);
        seconds.AddPoint(d2);
      }
      const KORKnotVector knotVector(0, 5, knots, degree - 1);
      const KORMathNurbsMultiForm form(&knotVector, &points, &firsts, withSecond ? &seconds : nullptr);
      ASSERT_EQ(form.GetNumberOfForms(), 2);
      EXPECT_EQ(form.GetKnotVector()->GetKnotMultiplicity(2), degree - 2);
      for (double t = 0.0; t <= 3.0; t += 0.125)
        for (long f = 0; f < 2; ++f)
        {
          const auto actual = KORFormEvalAt(form, f + 1, t);
          for (int c = 0; c < 3; ++c)
          {
            EXPECT_NEAR(actual[0][static_cast<size_t>(c)], value(t, 0, c, static_cast<int>(f)), 1e-9);
            EXPECT_NEAR(actual[1][static_cast<size_t>(c)], value(t, 1, c, static_cast<int>(f)), 1e-8);
          }
        }
    }
  // Degree 2 would need inner multiplicity 0: the knot vector refuses it.
  KORMathSetOfPointsND points(3);
  for (int k = 0; k < 3; ++k)
    points.AddPoint(std::vector<double>{1.0 * k, 0, 0}.data());
  const KORKnotVector quadratic(2, 0, 2, 0.0, 1.0);
  EXPECT_THROW(KORMathNurbsMultiForm(&quadratic, &points, &points, nullptr), KORGeometricObjectsInputError);
  ExpectInternalRefusal([&] { KORMathNurbsMultiForm(&quadratic, &points, nullptr, nullptr); });
}

TEST(KORMathNurbsMultiForm, ActiveSplitRestrictsToTheDomain)
{
  struct Case
  {
    const char* name;
    const KORSplineData* data;
    double start;
    double end;
  };
  const Case cases[] = {{"inside arcs", &kCubicTwoForms, 0.25, 2.6},
                        {"on knots", &kCubicTwoForms, 0.7, 1.5},
                        {"from the start", &kRationalQuadratic, 0.0, 1.4},
                        {"reversed domain", &kQuinticBezier, 1.5, -0.5}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::unique_ptr<KORMathNurbsMultiForm> form = c.data->Build();
    const double domain[2] = {c.start, c.end};
    form->ActiveSplit(domain);
    const std::vector<double> knots = KORKnotsOf(*form->GetKnotVector());
    EXPECT_DOUBLE_EQ(knots.front(), std::min(c.start, c.end));
    EXPECT_DOUBLE_EQ(knots.back(), std::max(c.start, c.end));
    KORExpectSameForms(*form, *c.data, kExact, 2, knots.front(), knots.back());
  }
  std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
  const std::vector<double> before = PoleCoordinates(*form);
  const double whole[2] = {0.0, 3.0};
  form->ActiveSplit(whole);
  EXPECT_EQ(PoleCoordinates(*form), before);
  const double beyond[2] = {-0.1, 2.0};
  ExpectInternalRefusal([&] { form->ActiveSplit(beyond); });
  const double empty[2] = {1.0, 1.0};
  ExpectInternalRefusal([&] { form->ActiveSplit(empty); });
  EXPECT_EQ(PoleCoordinates(*form), before);
}

TEST(KORMathNurbsMultiForm, ExplodedPiecesJoinToTheOriginal)
{
  std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
  const double splits[] = {0.0, 0.4, 1.5, 2.2};
  std::unique_ptr<KORMathNurbsMultiForm*[]> pieces(form->Explode(splits, 4));
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> owned;
  for (int k = 0; k < 5 && pieces[static_cast<size_t>(k)]; ++k)
    owned.emplace_back(pieces[static_cast<size_t>(k)]);
  // The first split lies on the first knot: four pieces, the last entry null.
  ASSERT_EQ(owned.size(), 4u);
  EXPECT_EQ(pieces[4], nullptr);
  const double bounds[] = {0.0, 0.4, 1.5, 2.2, 3.0};
  for (size_t k = 0; k < owned.size(); ++k)
  {
    const std::vector<double> knots = KORKnotsOf(*owned[k]->GetKnotVector());
    EXPECT_DOUBLE_EQ(knots.front(), bounds[k]);
    EXPECT_DOUBLE_EQ(knots.back(), bounds[k + 1]);
    KORExpectSameForms(*owned[k], kCubicTwoForms, kExact, 2, bounds[k], bounds[k + 1]);
    // Consecutive pieces share their junction poles.
    for (long f = 1; k > 0 && f <= 2; ++f)
    {
      EXPECT_EQ(owned[k]->GetOneControlPoint(1, f),
                owned[k - 1]->GetOneControlPoint(owned[k - 1]->GetNumberOfCPsByForm(), f));
    }
  }

  // Pieces outside the source's limits are marked, those across them limited.
  std::unique_ptr<KORMathNurbsMultiForm> limited = kCubicTwoForms.Build();
  limited->SetLimits(0.5, 2.0);
  const double middle[] = {1.0, 2.5};
  std::unique_ptr<KORMathNurbsMultiForm*[]> parts(limited->Explode(middle, 2));
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> ownedParts;
  for (int k = 0; k < 3; ++k)
    ownedParts.emplace_back(parts[static_cast<size_t>(k)]);
  double start = 0.0;
  double end = 0.0;
  ownedParts[0]->GetLimits(start, end);
  EXPECT_EQ(ownedParts[0]->IsLimited(), 1);
  EXPECT_EQ(start, 0.5);
  EXPECT_EQ(end, 1.0);
  ownedParts[1]->GetLimits(start, end);
  EXPECT_EQ(ownedParts[1]->IsLimited(), 1);
  EXPECT_EQ(start, 1.0);
  EXPECT_EQ(end, 2.0);
  EXPECT_EQ(ownedParts[2]->IsLimited(), 2);

  const double decreasing[] = {1.0, 1.0};
  const double outside[] = {3.5};
  ExpectInternalRefusal([&] { delete[] form->Explode(decreasing, 2); });
  ExpectInternalRefusal([&] { delete[] form->Explode(outside, 1); });
  ExpectInternalRefusal([&] { delete[] form->Explode(outside, 0); });
}

TEST(KORMathNurbsMultiForm, InversionAndReparameterisation)
{
  std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
  const std::vector<double> poles = PoleCoordinates(*form);
  KORMathNurbsMultiForm inverted(*form);
  inverted.Invert();
  EXPECT_EQ(KORKnotsOf(*inverted.GetKnotVector()), (std::vector<double>{0.0, 1.5, 2.3, 3.0}));
  EXPECT_EQ(KORMultiplicitiesOf(*inverted.GetKnotVector()), (std::vector<long>{4, 2, 1, 4}));
  // C'(u) = C(3 - u).
  for (double u = 0.0; u <= 3.0; u += 0.25)
    for (long f = 1; f <= 2; ++f)
    {
      const auto expected = KORFormEvalAt(*form, f, 3.0 - u);
      const auto actual = KORFormEvalAt(inverted, f, u);
      for (size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[0][c], expected[0][c], kExact);
    }
  inverted.Invert();
  ExpectSameValues(PoleCoordinates(inverted), poles, 1e-15);
  ExpectSameValues(KORKnotsOf(*inverted.GetKnotVector()), kCubicTwoForms.knots, 1e-15);
  EXPECT_EQ(KORMultiplicitiesOf(*inverted.GetKnotVector()), kCubicTwoForms.multiplicities);

  const KORSplineData spaced = {1, {2.0, 3.0, 6.0}, {2, 1, 2}, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}};
  std::unique_ptr<KORMathNurbsMultiForm> mapped = spaced.Build();
  mapped->ChangeParametricSpace(0.0, 1.0);
  EXPECT_EQ(KORKnotsOf(*mapped->GetKnotVector()), (std::vector<double>{0.0, 0.25, 1.0}));
  EXPECT_EQ(mapped->GetOneControlPoint(3, 1), KORMathPoint(1, 1, 0));
}

TEST(KORMathNurbsMultiForm, EquationsAgreeWithEvaluation)
{
  for (const NamedData& curve : kCurves)
  {
    SCOPED_TRACE(curve.name);
    std::unique_ptr<KORMathNurbsMultiForm> form = curve.data->Build();
    const long arcs = form->GetKnotVector()->GetNumberOfArcs();
    const long forms = form->GetNumberOfForms();
    const size_t count = static_cast<size_t>(arcs * forms);
    std::vector<KORMathPolynomX*> x(count, nullptr), y(count, nullptr), z(count, nullptr), w(count, nullptr);
    form->GetMultiEquations(x.data(), y.data(), z.data(), w.data());
    for (long f = 0; f < forms; ++f)
      for (long arc = 0; arc < arcs; ++arc)
      {
        const size_t entry = static_cast<size_t>(f * arcs + arc);
        EXPECT_EQ(z[entry] != nullptr, form->GetDimension() == 3);
        EXPECT_EQ(w[entry] != nullptr, form->IsRational() == 1);
        const double start = curve.data->knots[static_cast<size_t>(arc)];
        const double length = curve.data->knots[static_cast<size_t>(arc) + 1] - start;
        for (const double s : {0.0, 0.3 * length, length})
        {
          const auto expected =
            KORReferenceEval(*curve.data, static_cast<size_t>(f), static_cast<size_t>(arc), start + s);
          const double weight = w[entry] ? w[entry]->Eval(s) : 1.0;
          EXPECT_NEAR(x[entry]->Eval(s) / weight, expected[0][0], kExact);
          EXPECT_NEAR(y[entry]->Eval(s) / weight, expected[0][1], kExact);
          if (z[entry])
          {
            EXPECT_NEAR(z[entry]->Eval(s) / weight, expected[0][2], kExact);
          }
        }
      }
    for (auto* list : {&x, &y, &z, &w})
      for (KORMathPolynomX* polynomial : *list)
        delete polynomial;
  }
}

TEST(KORMathNurbsMultiForm, PolygonLengthAndClosure)
{
  const KORSplineData square = {1,
                                {0.0, 1.0, 2.0, 3.0, 4.0},
                                {2, 1, 1, 1, 2},
                                2,
                                {{0, 0, 0},
                                 {0, 0, 0},
                                 {1, 0, 0},
                                 {2, 0, 0},
                                 {1, 1, 0},
                                 {2, 2, 0},
                                 {0, 1, 0},
                                 {0, 2, 0},
                                 {0, 0, 1e-3},
                                 {0, 0, 0}}};
  std::unique_ptr<KORMathNurbsMultiForm> form = square.Build();
  EXPECT_NEAR(form->GetPolygonLength(), (3.0 + std::sqrt(1.0 + 1e-6) + 8.0) / 2.0, 1e-12);
  EXPECT_EQ(form->IsClosed(1e-4), 0);
  EXPECT_EQ(form->IsClosed(2e-3), 1);
  // The tolerance is at most a tenth of the mean polygon length.
  EXPECT_EQ(form->IsClosed(100.0), 1);
  std::unique_ptr<KORMathNurbsMultiForm> open = kLinearPlane.Build();
  EXPECT_EQ(open->IsClosed(100.0), 0);
  std::unique_ptr<KORMathNurbsMultiForm> one(form->GetOneForm(1));
  EXPECT_EQ(one->GetNumberOfForms(), 1);
  EXPECT_NEAR(one->GetPolygonLength(), 8.0, 1e-12);
}

TEST(KORMathNurbsMultiForm, GlobalEquationFollowsTheKnots)
{
  for (const NamedData& curve : {kCurves[0], kCurves[1]})
  {
    SCOPED_TRACE(curve.name);
    std::unique_ptr<KORMathNurbsMultiForm> form = curve.data->Build();
    KORMathFunctionX* x = nullptr;
    KORMathFunctionX* y = nullptr;
    KORMathFunctionX* z = nullptr;
    form->GetGlobalEquation(0, x, y, z);
    const std::unique_ptr<KORMathFunctionX> owned[] = {std::unique_ptr<KORMathFunctionX>(x),
                                                       std::unique_ptr<KORMathFunctionX>(y),
                                                       std::unique_ptr<KORMathFunctionX>(z)};
    for (size_t arc = 0; arc + 1 < curve.data->knots.size(); ++arc)
      for (const double fraction : {0.0, 0.4, 0.9})
      {
        const double u = curve.data->knots[arc] + fraction * (curve.data->knots[arc + 1] - curve.data->knots[arc]);
        const auto expected = KORReferenceEval(*curve.data, 0, arc, u);
        for (size_t c = 0; c < 3; ++c)
          EXPECT_NEAR(owned[c]->Eval(u), expected[0][c], kExact) << u;
      }
  }
}

TEST(KORMathNurbsMultiForm, ConversionsToAndFromNurbsCurves)
{
  FrFTestFactory factory;
  std::unique_ptr<KORMathNurbsMultiForm> form = kCubicTwoForms.Build();
  form->SetIndexOffset(2);
  form->SetLimits(0.5, 2.5);
  // Each form becomes a curve of its poles, on a knot vector carrying the offset, within the limits.
  KORNurbsCurve* curves[2] = {form->ConvertToNurbsCurve(&factory), form->ConvertToNthNurbsCurve(&factory, 1)};
  for (long f = 1; f <= 2; ++f)
  {
    SCOPED_TRACE(f);
    const FrFTestNurbsCurve& curve = *factory.CurveOf(curves[f - 1]);
    EXPECT_EQ(curve.knotVector->GetIndexOffset(), 2);
    EXPECT_EQ(KORKnotsOf(*curve.knotVector), kCubicTwoForms.knots);
    ASSERT_EQ(curve.poles.size(), 7u);
    for (long p = 1; p <= 7; ++p)
      EXPECT_EQ(curve.poles[static_cast<size_t>(p - 1)], form->GetOneControlPoint(p, f));
    double start = 0.0;
    double end = 0.0;
    curve.limits.GetExtremities(start, end);
    EXPECT_EQ(start, 0.5);
    EXPECT_EQ(end, 2.5);
  }

  // Back from a curve: one form, the curve's offset moved to the multi-form, restricted to the limits
  // when they are given.
  KORSplineData second = kCubicTwoForms;
  second.nbForms = 1;
  second.poles.clear();
  for (size_t k = 1; k < kCubicTwoForms.poles.size(); k += 2)
    second.poles.push_back(kCubicTwoForms.poles[k]);
  const KORMathNurbsMultiForm whole(curves[1], nullptr);
  EXPECT_EQ(whole.GetDimension(), 3);
  EXPECT_EQ(whole.GetIndexOffset(), 2);
  EXPECT_EQ(whole.GetKnotVector()->GetIndexOffset(), 0);
  KORExpectSameForms(whole, second, kExact);
  const KORCrvParamRefMonoArc oneArc;
  const KORCrvLimits limits(0.5, 2.5, &oneArc);
  const KORMathNurbsMultiForm piece(curves[1], &limits);
  EXPECT_EQ(KORKnotsOf(*piece.GetKnotVector()).front(), 0.5);
  EXPECT_EQ(KORKnotsOf(*piece.GetKnotVector()).back(), 2.5);
  KORExpectSameForms(piece, second, kExact, 2, 0.5, 2.5);

  // An existing curve refilled by a rational form; curves that are not NURBS are refused.
  kRationalQuadratic.Build()->SetGlobalNurbsCurve(curves[0]);
  const FrFTestNurbsCurve& refilled = *factory.CurveOf(curves[0]);
  EXPECT_EQ(refilled.isRational, 1);
  EXPECT_EQ(refilled.weights, kRationalQuadratic.weights);
  EXPECT_EQ(refilled.knotVector->GetIndexOffset(), 0);
  KORExpectSameForms(*refilled.Form(), kRationalQuadratic, kExact);
  KORLine* line = BaseImplInterfaceOf<KORLine>(new BaseImplLine(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0)));
  ASSERT_NE(line, nullptr);
  ExpectInternalRefusal([&] { KORMathNurbsMultiForm(line, nullptr); });
  line->Release();
}

TEST(KORMathNurbsMultiForm, ConversionToACurveOfAParameterPlane)
{
  // Two forms of a parameter plane; the curve takes the (u, v) pairs and weights of the first, each
  // value outside the support's limits [0, 1] x [0, 1] by at most 10 KORSqrtEpsg (3.2e-6) snapped
  // onto them, farther ones left as they are.
  FrFTestFactory factory;
  KORMathGridOfPoints grid(2, 2);
  for (long i = 0; i < 2; ++i)
    for (long j = 0; j < 2; ++j)
      grid.SetPoint(KORMathPoint(i, j, 0), i, j);
  const KORKnotVector line(1);
  KORNurbsSurface* support = factory.CreateNurbsSurface(line, line, 0, grid, nullptr, KORParameterizationAsGiven);
  const KORSplineData plane = {1,
                               {0.0, 1.0, 2.0, 3.0},
                               {2, 1, 1, 2},
                               2,
                               {{-2e-6, 0.3, 0},
                                {0.5, 0.5, 0},
                                {0.5, 1.0 + 3e-6, 0},
                                {0.6, 0.6, 0},
                                {1.0 + 1e-5, 0.2, 0},
                                {0.7, 0.7, 0},
                                {0.4, -2e-5, 0},
                                {0.8, 0.8, 0}},
                               {1.0, 9.0, 2.0, 9.0, 0.5, 9.0, 1.5, 9.0},
                               2};
  std::unique_ptr<KORMathNurbsMultiForm> form = plane.Build();
  form->SetIndexOffset(1);
  EXPECT_EQ(form->ConvertToPNurbs(&factory, support), nullptr);
  const FrFTestFactory::PNurbsCall& call = factory.pnurbs;
  ASSERT_TRUE(call.knotVector);
  EXPECT_EQ(call.knotVector->GetIndexOffset(), 1);
  EXPECT_EQ(call.isRational, 1);
  EXPECT_EQ(call.support, support);
  EXPECT_EQ(call.controlPoints, (std::vector<double>{0.0, 0.3, 0.5, 1.0, 1.0 + 1e-5, 0.2, 0.4, -2e-5}));
  EXPECT_EQ(call.weights, (std::vector<double>{1.0, 2.0, 0.5, 1.5}));
}

// The flat arc coefficients are GetEquations' polynomials byte for byte, for every form and arc; the
// cubic ones also give the curve's points (against the recursion); no block outside dimension 3.
TEST(KORMathNurbsMultiForm, ArcCoefficientsAreTheEquationsPolynomials)
{
  for (const NamedData& curve : kCurves)
  {
    SCOPED_TRACE(curve.name);
    const std::unique_ptr<KORMathNurbsMultiForm> form = curve.data->Build();
    std::vector<double> block = {7.0};
    if (form->GetDimension() != 3)
    {
      EXPECT_FALSE(form->GetArcCoefficients(0, block));
      EXPECT_EQ(block, std::vector<double>{7.0});
      continue;
    }
    const long arcs = form->GetKnotVector()->GetNumberOfArcs();
    const size_t size = static_cast<size_t>(form->GetKnotVector()->GetDegree() + 1);
    for (long f = 0; f < form->GetNumberOfForms(); ++f)
    {
      ASSERT_TRUE(form->GetArcCoefficients(f, block));
      ASSERT_EQ(block.size(), static_cast<size_t>(arcs) * 3 * size);
      std::vector<KORMathPolynomX*> x(static_cast<size_t>(arcs)), y(x), z(x), w(x);
      form->GetEquations(f, x.data(), y.data(), z.data(), w.data());
      for (long a = 0; a < arcs; ++a)
      {
        const size_t arc = static_cast<size_t>(a);
        const KORMathPolynomX* coordinates[3] = {x[arc], y[arc], z[arc]};
        for (size_t c = 0; c < 3; ++c)
        {
          ASSERT_EQ(static_cast<size_t>(coordinates[c]->GetDegree() + 1), size);
          const double* expected = coordinates[c]->GetCoefficients();
          EXPECT_EQ(std::vector<double>(block.begin() + static_cast<long>((3 * arc + c) * size),
                                        block.begin() + static_cast<long>((3 * arc + c + 1) * size)),
                    std::vector<double>(expected, expected + size))
            << "form " << f << " arc " << a << " coordinate " << c;
        }
        if (!form->IsRational())
        {
          const double local = 0.4 * (curve.data->knots[arc + 1] - curve.data->knots[arc]);
          const auto point = KORReferenceEval(*curve.data, static_cast<size_t>(f), arc, curve.data->knots[arc] + local);
          for (size_t c = 0; c < 3; ++c)
          {
            double value = 0.0;
            for (size_t e = size; e-- > 0;)
              value = value * local + block[(3 * arc + c) * size + e];
            EXPECT_NEAR(value, point[0][c], kExact);
          }
        }
      }
      for (auto* list : {&x, &y, &z, &w})
        for (KORMathPolynomX* polynomial : *list)
          delete polynomial;
    }
  }
  std::vector<double> unused;
  EXPECT_THROW(kCubicTwoForms.Build()->GetArcCoefficients(2, unused), KORGeometricObjectsInternalError);
}
