#include "KORForeignCurveTOV.h"

#include "Geometry/KORForeignGeometryBinding.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORForeignCurveData.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORIForeignCurve.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORIForeignCurve.h"

#include <atomic>

KORImplementTOVClass(KORForeignCurveTOV, KORCurveTOV)
KORImplementTIE(KORIForeignCurve, KORForeignCurveTOV)
KORRegisterTOVType(KORForeignCurveTOV)

KORForeignCurveTOV::KORForeignCurveTOV() : _data(nullptr), _attrId(nullptr)
{
  BindInterfaceInPlace<TIEKORIForeignCurve<KORForeignCurveTOV>>(this);
}

KORForeignCurveTOV::~KORForeignCurveTOV()
{
  KORForeignGeometryBinding::Unbind(*this, _data, _attrId, "KORForeignCurveTOV");
}

long KORForeignCurveTOV::GetSize() const
{
  const long own = static_cast<long>(sizeof(KORForeignCurveTOV));
  if (KORTOVDebug::XotStreamOn)
    return own;
  const KORForeignCurveData* data = FindData();
  return data ? own + data->GetSize() : own;
}

int KORForeignCurveTOV::GetType() const { return KORForeignCurveTOVConstants.typeNumber; }

// --- Data --------------------------------------------------------------------------------------------

void KORForeignCurveTOV::Set(KORForeignCurveData* iData)
{
  KORForeignGeometryBinding::Bind(*this, _data, _attrId, iData);
}

KORForeignCurveData* KORForeignCurveTOV::FindData() const
{
  return KORForeignGeometryBinding::Find(*this, _data, _attrId);
}

KORForeignCurveData* KORForeignCurveTOV::GetData() const
{
  KORForeignCurveData* data = FindData();
  if (!data)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "KORForeignCurveData");
  return data;
}

// --- Forwarded to the data ---------------------------------------------------------------------------

void KORForeignCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                              KORCrvEvalLocal& oResult) const
{
  GetData()->Eval(iParam, iCommand, oResult);
}

void KORForeignCurveTOV::Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                              KORCrvEvalResult& oResult) const
{
  GetData()->Eval(iLimits, iNbPoints, iCommand, oResult);
}

void KORForeignCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                              KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv,
                              KORMathVector* oThirdDeriv) const
{
  KORCrvEvalLocal local;
  GetData()->Eval(iParam, iCommand, local);
  if (oPoint && iCommand.IsSetToEvalPoint())
    local.GetPoint(*oPoint);
  if (oFirstDeriv && iCommand.IsSetToEvalFirstDeriv())
    local.GetFirstDeriv(*oFirstDeriv);
  if (oSecondDeriv && iCommand.IsSetToEvalSecondDeriv())
    local.GetSecondDeriv(*oSecondDeriv);
  if (oThirdDeriv && iCommand.IsSetToEvalThirdDeriv())
    local.GetThirdDeriv(*oThirdDeriv);
}

void KORForeignCurveTOV::Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
                              KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCurve::Eval(....KORMathSetOfBidules...). Remplacer "
                               "par KORCurve::Eval");
  // The count is that of the first set ordered (a missing set counts none).
  const long count = CheckEvalPointsCount(iCommand, oPoints, oFirstDerivs, oSecondDerivs);
  if (count == 0)
    return;
  KORCrvEvalResult result;
  GetData()->Eval(iLimits, count, KORCrvEvalCommand(iCommand & 7), result);
  for (long i = 0; i < count; ++i)
  {
    if ((iCommand & 1) && oPoints && i < oPoints->GetNumberOfPoints())
      oPoints->SetPoint(result.GetPoints().GetPoint(i), i);
    if ((iCommand & 2) && oFirstDerivs && i < oFirstDerivs->GetNumberOfVectors())
      oFirstDerivs->SetVector(result.GetFirstDeriv().GetVector(i), i);
    if ((iCommand & 4) && oSecondDerivs && i < oSecondDerivs->GetNumberOfVectors())
      oSecondDerivs->SetVector(result.GetSecondDeriv().GetVector(i), i);
  }
}

const KORCrvParamReference* KORForeignCurveTOV::GetParamReference() const { return GetData()->GetParamReference(); }

const KORKnotVector* KORForeignCurveTOV::GetKnotVector() const { return GetData()->GetKnotVector(); }

void KORForeignCurveTOV::GetLimits(KORCrvLimits& oLimits) const { GetData()->GetLimits(oLimits); }

void KORForeignCurveTOV::GetMaxLimits(KORCrvLimits& oLimits) const { GetData()->GetMaxLimits(oLimits); }

void KORForeignCurveTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  GetData()->GetInternalMaxLimits(iArc, oLimits);
}

void KORForeignCurveTOV::GetStartLimit(KORCrvParam& oParam) const
{
  KORCrvLimits limits;
  GetLimits(limits);
  limits.GetLow(oParam);
}

void KORForeignCurveTOV::GetEndLimit(KORCrvParam& oParam) const
{
  KORCrvLimits limits;
  GetLimits(limits);
  limits.GetHigh(oParam);
}

void KORForeignCurveTOV::WarnValueForm(KORValueForm iForm) const
{
  if (iForm == KORValueForm::InternalLimits)
    return KORCurveTOV::WarnValueForm(iForm);
  static std::atomic<bool> warned[kValueForms];
  static const char* const texts[kValueForms] = {
    "Warning. Ne plus utiliser KORCrvParam KORCurve::GetStartLimit(). Remplacer par void "
    "KORCurve::GetStartLimit(KORCrvParam&)",
    "Warning. Ne plus utiliser KORCrvParam KORCurve::GetEndLimit(). Remplacer par void "
    "KORCurve::GetEndLimit(KORCrvParam&)",
    nullptr,
    nullptr,
    "Warning. Ne plus utiliser KORCrvLimits KORCurve::GetInternalMaxLimits(). Remplacer "
    "par KORCurve::GetInternalMaxLimits(KORCrvLimits&)",
    nullptr};
  WarnValueFormOnce(iForm, warned, texts);
}

void KORForeignCurveTOV::SetLimits(const KORCrvLimits& iLimits)
{
  GetData()->SetLimits(iLimits);
  IsTrimmed();
}

unsigned char KORForeignCurveTOV::IsClosed() const { return GetData()->IsPeriodic(); }

unsigned char KORForeignCurveTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                              KORMathTransformation1D* oParamMapping) const
{
  return GetData()->IsInvariant(iTransformation, oParamMapping);
}

unsigned char KORForeignCurveTOV::IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                             KORMathTransformation1D* oParamMapping) const
{
  return GetData()->IsConfused(iTransformation, iOther, oParamMapping);
}

KORMathCurve* KORForeignCurveTOV::GetMathCurve() const { return GetData()->GetMathCurve(); }

unsigned char KORForeignCurveTOV::HasMathCurve() const { return GetData()->HasMathCurve(); }

KORCurve::KORSolutionDiagnostic KORForeignCurveTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                             const KORCrvLimits& iLimits) const
{
  return GetData()->GetParam(iPoint, oParam, iLimits);
}

KORCurve::KORSolutionDiagnostic KORForeignCurveTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  return GetData()->GetParam(iPoint, oParam);
}

long KORForeignCurveTOV::GetNumberOfComponent() const
{
  const KORKnotVector* knots = GetData()->GetKnotVector();
  return knots ? knots->GetNumberOfKnots() - 1 : 1;
}

void KORForeignCurveTOV::GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  oFunctionsSize = 0;
  const KORKnotVector* knots = GetData()->GetKnotVector();
  if (!knots)
  {
    oOffsetIndex = 0;
    oMaxCount = 1;
    return;
  }
  oOffsetIndex = static_cast<int>(knots->GetIndexOffset());
  oMaxCount = static_cast<int>(knots->GetNumberOfKnots() - 1 - knots->GetIndexOffset());
}

void KORForeignCurveTOV::CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                             const KORMathFunctionX*& oZ) const
{
  GetData()->CreateLocalEquation(iArc, oX, oY, oZ);
}

// --- Copies and moves --------------------------------------------------------------------------------

KORITOVObject* KORForeignCurveTOV::Clone(KORCloneManager& iManager) const
{
  return KORForeignGeometryBinding::Clone<KORForeignCurveTOV>(*GetData(), iManager);
}

void KORForeignCurveTOV::Move3D(KORTransfoManager& iManager)
{
  GetData()->Move3D(iManager);
  IsModified();
}

KORGeometry* KORForeignCurveTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  return GetData()->CloneAndMove3D(iManager);
}

void KORForeignCurveTOV::CheckUp(KORMK_CHECKUP* iRun)
{
  if (KORForeignCurveData* data = FindData())
    data->CheckUp(iRun);
}

void KORForeignCurveTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  KORForeignGeometryBinding::GetLinks(FindData(), oLinks, oTypes, oNames);
}

// --- Record and dump -----------------------------------------------------------------------------------

void KORForeignCurveTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Foreign Curve  : " << GetPersistentTag() << KORTOVOutput::endl;
  if (KORTOVDebug::XotStreamOn)
    return;
  if (const KORForeignCurveData* data = FindData())
    data->Dump(oOutput);
}

void KORForeignCurveTOV::Stream(KORTOVStream& ioStream) const
{
  KORForeignGeometryBinding::Stream(ioStream, FindData() != nullptr, _attrId);
}

void KORForeignCurveTOV::UnStream(KORTOVStream& ioStream)
{
  if (const KORTOVAttrId* id = KORForeignGeometryBinding::UnStream(ioStream))
    _attrId = id;
}
