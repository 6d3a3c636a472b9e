#include "KORForeignCurveTOV.h"

#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORCurveServices.h"
#include "KORForeignCurveData.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORIForeignCurve.h"
#include "KORKnotVector.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORRawCollint.h"
#include "KORTOVAttrId.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORIForeignCurve.h"

#include <atomic>
#include <memory>

KORImplementTOVClass(KORForeignCurveTOV, KORCurveTOV)
KORImplementTIE(KORIForeignCurve, KORForeignCurveTOV)
KORRegisterTOVType(KORForeignCurveTOV)

KORForeignCurveTOV::KORForeignCurveTOV() : _data(nullptr), _attrId(nullptr)
{
  SetInterface(CreateTIEKORIForeignCurveKORForeignCurveTOV(this));
}

KORForeignCurveTOV::~KORForeignCurveTOV()
{
  // A data that cannot be found any more is simply not released; nothing leaves a destructor.
  try
  {
    if (KORForeignCurveData* data = FindData())
      ReleaseAttribute(data);
  }
  catch (const KORError&)
  {
  }
  catch (...)
  {
    KORTOVOutput::_std_err << "KORForeignCurveTOV: the foreign data could not be released" << KORTOVOutput::endl;
  }
  _data = nullptr;
  _attrId = nullptr;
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
  // The previous data of a curve read back is found by its identifier; left attached, it would be
  // the data found again after the next reading.
  if (KORForeignCurveData* previous = FindData(); previous && previous != iData)
    ReleaseAttribute(previous);
  _data = iData;
  if (!iData)
    return;
  PutAttribute(iData);
  iData->SetOwningObject(dynamic_cast<KORGeometry*>(GetInterface()));
  _attrId = iData->GetTOVAttrId();
}

KORForeignCurveData* KORForeignCurveTOV::FindData() const
{
  if (_data || !_attrId)
    return _data;
  auto* data = dynamic_cast<KORForeignCurveData*>(GetAttribute(_attrId));
  if (data)
  {
    _data = data;
    data->SetOwningObject(dynamic_cast<KORGeometry*>(GetInterface()));
  }
  return _data;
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

KORCrvLimits KORForeignCurveTOV::GetLimits() const
{
  KORCrvLimits limits;
  GetLimits(limits);
  return limits;
}

void KORForeignCurveTOV::GetMaxLimits(KORCrvLimits& oLimits) const { GetData()->GetMaxLimits(oLimits); }

KORCrvLimits KORForeignCurveTOV::GetMaxLimits() const
{
  KORCrvLimits limits;
  GetMaxLimits(limits);
  return limits;
}

void KORForeignCurveTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  GetData()->GetInternalMaxLimits(iArc, oLimits);
}

KORCrvLimits KORForeignCurveTOV::GetInternalMaxLimits(long iArc) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCrvLimits KORCurve::GetInternalMaxLimits(). Remplacer "
                               "par KORCurve::GetInternalMaxLimits(KORCrvLimits&)");
  KORCrvLimits limits;
  GetInternalMaxLimits(iArc, limits);
  return limits;
}

void KORForeignCurveTOV::GetStartLimit(KORCrvParam& oParam) const
{
  KORCrvLimits limits;
  GetLimits(limits);
  limits.GetLow(oParam);
}

KORCrvParam KORForeignCurveTOV::GetStartLimit() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCrvParam KORCurve::GetStartLimit(). Remplacer par void "
                               "KORCurve::GetStartLimit(KORCrvParam&)");
  KORCrvParam param;
  GetStartLimit(param);
  return param;
}

void KORForeignCurveTOV::GetEndLimit(KORCrvParam& oParam) const
{
  KORCrvLimits limits;
  GetLimits(limits);
  limits.GetHigh(oParam);
}

KORCrvParam KORForeignCurveTOV::GetEndLimit() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCrvParam KORCurve::GetEndLimit(). Remplacer par void "
                               "KORCurve::GetEndLimit(KORCrvParam&)");
  KORCrvParam param;
  GetEndLimit(param);
  return param;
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
  std::unique_ptr<KORForeignGeometryData> cloned(GetData()->Clone(iManager));
  auto* data = dynamic_cast<KORForeignCurveData*>(cloned.get());
  KORForeignCurveTOV* copy = KORCurveServices::NewInFactory<KORForeignCurveTOV>(iManager.GetFactory());
  // From here the copy holds the data.
  copy->Set(data);
  if (data)
    cloned.release();
  return dynamic_cast<KORITOVObject*>(copy->GetInterface());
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
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  // A curve without data links nothing (it is written so).
  if (const KORForeignCurveData* data = FindData())
    data->GetLinks(oLinks);
  for (int rank = 1; rank <= oLinks.Size(); ++rank)
  {
    if (oTypes)
      oTypes->Append(2);
    if (oNames)
      oNames->Append(KORString("Support"));
  }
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
  ioStream.WriteLinkedObjectsCount(0);
  // A curve read back keeps its identifier until the data is used: it is written all the same, so
  // that the data is found again after the next reading.
  const KORForeignCurveData* data = FindData();
  if (!data && !_attrId)
  {
    ioStream.WriteUChar(static_cast<unsigned char>(0));
    return;
  }
  if (!_attrId)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "Foreign Attribute Identification");
  ioStream.WriteUChar(static_cast<unsigned char>(1));
  ioStream.WriteString(_attrId->GetClassName());
  ioStream.WriteString(_attrId->GetDomainName());
}

void KORForeignCurveTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  unsigned char present = 0;
  ioStream.ReadUChar(present);
  if (!present)
    return;
  char* first = nullptr;
  char* second = nullptr;
  ioStream.ReadString(first);
  const std::unique_ptr<char[]> firstName(first);
  ioStream.ReadString(second);
  const std::unique_ptr<char[]> secondName(second);
  const KORTOVAttrId* id = KORTOVAttrId::FindAttrId(first ? first : "", second ? second : "");
  if (!id)
    KORGeoThrowIntError(1, "GeoObIntBindingFailed", second ? second : "", "KORIDomainBinder");
  _attrId = id;
}
