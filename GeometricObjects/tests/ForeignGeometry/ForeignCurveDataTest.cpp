#include "Support/BaseImplTestGeometry.h"
#include "Support/StubGeoFactory.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORForeignCurveData.h"
#include "KORGeometricObjectsInputError.h"
#include "KORIForeignCurve.h"
#include "KORKnotVector.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORPlane.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"
#include "TIE_KORIForeignCurve.h"

#include <array>
#include <map>
#include <memory>
#include <sstream>

namespace
{
// The cubic arc C(t) = P + t A + t^2 B + t^3 D over [0, 2], of one arc or of two arcs [0, 1] and
// [1, 2] when it has a knot vector.
const KORMathVector kP(1, -2, 0.5);
const KORMathVector kA(1, 2, 0);
const KORMathVector kB(0.5, -1, 2);
const KORMathVector kD(-0.25, 0, 1);

KORMathPoint C(double t) { return KORMathPoint(0, 0, 0) + (kP + t * kA + t * t * kB + t * t * t * kD); }
KORMathVector C1(double t) { return kA + 2 * t * kB + 3 * t * t * kD; }
KORMathVector C2(double t) { return 2 * kB + 6 * t * kD; }
KORMathVector C3(double) { return 6 * kD; }

KORMathPolynomX* Coordinate(int iCoordinate, double iShift)
{
  double c[3][4];
  for (int k = 0; k < 3; ++k)
  {
    const KORMathVector* v[4] = {&kP, &kA, &kB, &kD};
    for (int power = 0; power < 4; ++power)
    {
      double xyz[3];
      v[power]->GetCoord(xyz);
      c[k][power] = xyz[k];
    }
  }
  auto* polynom = new KORMathPolynomX(3, c[iCoordinate]);
  polynom->ApplyShiftOnVariable(iShift);
  return polynom;
}
} // namespace

// A test-only foreign data of the cubic arc.
class ForeignCubicData : public KORForeignCurveData
{
public:
  explicit ForeignCubicData(bool iTwoArcs) : _knots(iTwoArcs ? new KORKnotVector(3, 0, 2, 0.0, 1.0) : nullptr) {}
  ForeignCubicData(const ForeignCubicData& iOther)
    : KORForeignCurveData(iOther), _knots(iOther._knots ? new KORKnotVector(*iOther._knots) : nullptr)
  {
  }

  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  KORForeignGeometryData* Clone(KORCloneManager&) const override { return new ForeignCubicData(_knots != nullptr); }
  void Move3D(KORTransfoManager&) override {}
  const KORKnotVector* GetKnotVector() const override { return _knots.get(); }
  void SetLimits(const KORCrvLimits&) override {}
  void GetLimits(KORCrvLimits& oLimits) const override { oLimits = KORCrvLimits(0.0, 2.0, GetParamReference()); }
  void GetMaxLimits(KORCrvLimits& oLimits) const override { GetLimits(oLimits); }
  void GetInternalMaxLimits(long, KORCrvLimits& oLimits) const override { GetLimits(oLimits); }
  void GetInternalLimits(long, KORCrvLimits& oLimits) const override { GetLimits(oLimits); }
  unsigned char IsPeriodic() const override { return 0; }
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                           KORMathTransformation1D*) const override
  {
    confusedWith = iOther;
    return iTransformation.IsIdentity() ? 1 : 0;
  }
  // Arc a of the two-arc form runs over [a - 1, a].
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) override
  {
    const double shift = _knots ? static_cast<double>(iArc - 1) : 0.0;
    oX = Coordinate(0, shift);
    oY = Coordinate(1, shift);
    oZ = Coordinate(2, shift);
  }

  mutable const KORCurve* confusedWith = nullptr;

private:
  std::unique_ptr<KORKnotVector> _knots;
};

// A test-only foreign curve: forwards to its data and keeps the equations the data creates.
class ForeignTestCurve : public KORCurveImpl
{
  KORDeclareClass

public:
  explicit ForeignTestCurve(ForeignCubicData* iData) : _data(iData) {}
  ~ForeignTestCurve() override
  {
    for (auto& [arc, functions] : _equations)
      for (const KORMathFunctionX* f : functions)
        delete f;
  }

  int IsATypeOf(unsigned int iType) const override { return iType == 1 || iType == 0x3000002; }
  KORForeignCurveData* GetData() const { return _data.get(); }
  const KORKnotVector* GetKnotVector() const override { return _data->GetKnotVector(); }
  void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                   const KORMathFunctionX*& oZ) const override
  {
    auto found = _equations.find(iArc);
    if (found == _equations.end())
    {
      std::array<const KORMathFunctionX*, 3> functions{};
      _data->CreateLocalEquation(iArc, functions[0], functions[1], functions[2]);
      found = _equations.emplace(iArc, functions).first;
    }
    oX = found->second[0];
    oY = found->second[1];
    oZ = found->second[2];
  }
  // The first arc starts at 0: its local parameter is the global one.
  void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                         const KORMathFunctionX*& oZ) const override
  {
    GetEquation(1, oX, oY, oZ);
  }
  KORITOVObject* Clone(KORCloneManager&) const override
  {
    auto* clone = new ForeignTestCurve(new ForeignCubicData(_data->GetKnotVector() != nullptr));
    return BaseImplInterfaceOf<KORIForeignCurve>(clone);
  }
  void Move3D(KORTransfoManager&) override { ++moves; }

  int moves = 0;

private:
  std::unique_ptr<ForeignCubicData> _data;
  mutable std::map<long, std::array<const KORMathFunctionX*, 3>> _equations;
};

KORImplementClass(ForeignTestCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORIForeignCurve, ForeignTestCurve)

namespace
{
// A foreign curve on new data, its data told its owner.
KORIForeignCurve* NewForeignCurve(bool iTwoArcs)
{
  ForeignCubicData* data = new ForeignCubicData(iTwoArcs);
  KORIForeignCurve* curve = BaseImplInterfaceOf<KORIForeignCurve>(new ForeignTestCurve(data));
  data->SetOwningObject(curve);
  return curve;
}

// A foreign data of no kind, for the transformation of its owner.
class ForeignPlainData : public KORForeignGeometryData
{
public:
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  KORForeignGeometryData* Clone(KORCloneManager&) const override { return nullptr; }
  void Move3D(KORTransfoManager&) override {}
};

class ForeignLinearTransfoFactory : public StubGeoFactory
{
public:
  KORLinearTransfoSurface* CreateLinearTransfoSurface(KORMathTransformation& iTransformation,
                                                      KORSurface* iSurface) override
  {
    transformed = iSurface;
    transformation = iTransformation;
    return nullptr;
  }
  KORSurface* transformed = nullptr;
  KORMathTransformation transformation;
};
} // namespace

TEST(ForeignCurveData, LocalEvaluationFollowsTheClosedForm)
{
  KORIForeignCurve* curve = NewForeignCurve(true);
  const KORForeignCurveData* data = curve->GetData();
  const KORCrvParamReference* reference = data->GetParamReference();
  for (const auto& [arc, local] : {std::pair{1L, 0.0}, {1L, 0.6}, {2L, 0.25}, {2L, 1.0}})
  {
    const double t = static_cast<double>(arc - 1) + local;
    KORCrvEvalLocal all;
    data->Eval(KORCrvParam(arc, local, KORCrvParam(0.0, reference)), KORCrvEvalCommand(15), all);
    KORMathPoint point;
    KORMathVector d1, d2, d3;
    all.GetPoint(point);
    all.GetFirstDeriv(d1);
    all.GetSecondDeriv(d2);
    all.GetThirdDeriv(d3);
    BaseImplExpectNear(point, C(t));
    BaseImplExpectNear(d1, C1(t));
    BaseImplExpectNear(d2, C2(t));
    BaseImplExpectNear(d3, C3(t));
  }

  // Point and third derivative only.
  KORCrvEvalLocal some;
  data->Eval(KORCrvParam(2L, 0.5, KORCrvParam(0.0, reference)), KORCrvEvalCommand(9), some);
  KORMathPoint point;
  KORMathVector d3;
  some.GetPoint(point);
  some.GetThirdDeriv(d3);
  BaseImplExpectNear(point, C(1.5));
  BaseImplExpectNear(d3, C3(1.5));
  EXPECT_THROW(some.GetFirstDeriv(d3), KORGeometricObjectsInputError);
  curve->Release();
}

TEST(ForeignCurveData, EvaluationOverLimitsSamplesEvenly)
{
  KORIForeignCurve* curve = NewForeignCurve(false);
  const KORForeignCurveData* data = curve->GetData();
  const KORCrvLimits limits(0.5, 1.75, data->GetParamReference());
  KORCrvEvalResult result;
  data->Eval(limits, 6, KORCrvEvalCommand(7), result);
  ASSERT_EQ(result.GetPoints().GetNumberOfPoints(), 6);
  for (long i = 0; i < 6; ++i)
  {
    const double t = 0.5 + 0.25 * static_cast<double>(i);
    BaseImplExpectNear(result.GetPoints().GetPoint(i), C(t));
    BaseImplExpectNear(result.GetFirstDeriv().GetVector(i), C1(t));
    BaseImplExpectNear(result.GetSecondDeriv().GetVector(i), C2(t));
  }

  // The third derivative is ordered but not produced; a single point is the low end.
  KORCrvEvalResult single;
  data->Eval(limits, 1, KORCrvEvalCommand(9), single);
  ASSERT_EQ(single.GetPoints().GetNumberOfPoints(), 1);
  BaseImplExpectNear(single.GetPoints().GetPoint(0), C(0.5));
  BaseImplExpectNear(single.GetThirdDeriv().GetVector(0), KORMathVector());
  curve->Release();
}

TEST(ForeignCurveData, ParameterReferenceFollowsTheKnotVector)
{
  KORIForeignCurve* twoArcs = NewForeignCurve(true);
  KORIForeignCurve* oneArc = NewForeignCurve(false);
  const KORCrvParamReference* onOwner = twoArcs->GetData()->GetParamReference();
  EXPECT_EQ(twoArcs->GetData()->GetParamReference(), onOwner) << "made once and kept";
  EXPECT_DOUBLE_EQ(onOwner->ComputeGlobalParam(KORParamData{0.25, 2}), 1.25);
  EXPECT_DOUBLE_EQ(oneArc->GetData()->GetParamReference()->ComputeGlobalParam(KORParamData{0.25, 1}), 0.25);
  twoArcs->Release();
  oneArc->Release();
}

TEST(ForeignCurveData, NeutralAnswersAndIdentity)
{
  KORIForeignCurve* curve = NewForeignCurve(false);
  ForeignCubicData* data = static_cast<ForeignCubicData*>(curve->GetData());
  EXPECT_EQ(data->GetMathCurve(), nullptr);
  EXPECT_EQ(data->HasMathCurve(), 0);
  EXPECT_EQ(data->GetSize(), 16);
  EXPECT_EQ(data->IsInvariant(KORMathTransformation(), nullptr), 1);
  EXPECT_EQ(data->confusedWith, curve);

  for (int form = 0; form < 2; ++form)
  {
    const BaseImplRaised raised = BaseImplCatchInternal([&] {
      KORCrvParam param;
      if (form == 0)
        data->GetParam(KORMathPoint(), param);
      else
        data->GetParam(KORMathPoint(), param, KORCrvLimits());
    });
    EXPECT_TRUE(raised.raised);
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, "KORForeignCurveData::GetParam");
    EXPECT_EQ(raised.file, "GeometricObjects\\GeometricImpl.m\\src\\KORForeignCurveData");
  }

  EXPECT_STREQ(data->GetTOVAttrId()->GetClassName(), "KORForeignCurveData");
  EXPECT_EQ(data->GetAttributeDef()->GetTOVAttrId(), &KORForeignCurveData::_UAID);
  EXPECT_TRUE(data->IsATypeOf(&KORForeignGeometryData::_UAID));
  EXPECT_TRUE(data->IsATypeOf(&KORTOVStreamAttribute::_UAID));
  EXPECT_EQ(data->GetAttrFunc()(), nullptr) << "the attribute machinery never creates a foreign data";

  std::ostringstream text;
  KORTOVOutput output(&text);
  data->Dump(output);
  EXPECT_EQ(text.str(), " Foreign Surface Data of type : KORForeignGeometryData in Domain InternalTOVAttr");

  // A copy has no owner: it cannot evaluate.
  ForeignCubicData copy(*data);
  KORCrvEvalLocal local;
  EXPECT_EQ(BaseImplCatchInternal([&] { copy.Eval(KORCrvParam(), KORCrvEvalCommand(), local); }).id, 0x2000eu);
  curve->Release();
}

TEST(ForeignCurveData, CloneAndMove3D)
{
  KORIForeignCurve* curve = NewForeignCurve(false);
  const KORForeignCurveData* data = curve->GetData();

  // A similitude moves a clone of the owner.
  KORTransfoManager rigid(KORMathTransformation(KORMathVector(1, 2, 3)), nullptr,
                          KORTransfoManager::KORTransfoShareInvariant);
  KORGeometry* moved = data->CloneAndMove3D(rigid);
  ASSERT_NE(moved, nullptr);
  EXPECT_NE(moved, curve);
  EXPECT_EQ(static_cast<ForeignTestCurve*>(moved->GetImpl())->moves, 1);
  moved->Release();

  // Another transformation of a curve cannot be made.
  KORTransfoManager stretch(KORMathTransformation(2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0), nullptr,
                            KORTransfoManager::KORTransfoShareInvariant);
  const BaseImplRaised raised = BaseImplCatchInternal([&] { data->CloneAndMove3D(stretch); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORForeignGeometryData::CloneAndMove3D");
  EXPECT_EQ(raised.file, "GeometricObjects\\GeometricImpl.m\\src\\KORForeignGeometryData");
  curve->Release();

  // Of a surface, it gives a linear transformation surface made by the manager's factory.
  ForeignLinearTransfoFactory factory;
  KORPlane* plane = BaseImplInterfaceOf<KORPlane>(new BaseImplPlane(KORMathPlane()));
  ForeignPlainData onPlane;
  onPlane.SetOwningObject(plane);
  KORTransfoManager toFactory(KORMathTransformation(2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0), &factory,
                              KORTransfoManager::KORTransfoShareInvariant);
  EXPECT_EQ(onPlane.CloneAndMove3D(toFactory), nullptr);
  EXPECT_EQ(factory.transformed, plane);
  EXPECT_EQ(factory.transformation, KORMathTransformation(2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0));
  plane->Release();
}
