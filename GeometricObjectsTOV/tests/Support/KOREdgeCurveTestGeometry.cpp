#include "KOREdgeCurveTestGeometry.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORGeometryTOV.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathBox.h"
#include "KORMathLinearX.h"
#include "KORMathVector2D.h"
#include "KORRawCollint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVAttributeDef.h"
#include "KORTOVStream.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORPCurve.h"
#include "TIE_KORSurface.h"

KORImplementClass(KOREdgeTestSurface, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORSurface, KOREdgeTestSurface)
KORImplementClass(KOREdgeTestPCurve, DataExtension, KORCanonicalCurveTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORPCurve, KOREdgeTestPCurve)

namespace
{
const int RegisteredTestTypes =
  KORTOVRegisterType(910, &KOREdgeTestSurface::Create) + KORTOVRegisterType(911, &KOREdgeTestPCurve::Create);

KORTOVAttribute* CreateForeignData() { return new KOREdgeTestForeignData; }

template <class Object>
Object* AddToRoot(KORRootContainerTOV* iRoot, Object* iObject)
{
  KORRootContainerTOV* working = iRoot->GetImplicitContainer();
  iObject->SetContainerImpl(working);
  working->Add(iObject, 1);
  return iObject;
}
} // namespace

// --- Surface -----------------------------------------------------------------------------------------

KOREdgeTestSurface::KOREdgeTestSurface(unsigned int iTypeCode) : _typeCode(iTypeCode)
{
  SetInterface(CreateTIEKORSurfaceKOREdgeTestSurface(this));
}

KORBaseUnknown* KOREdgeTestSurface::Create() { return (new KOREdgeTestSurface)->GetInterface(); }

int KOREdgeTestSurface::IsATypeOf(unsigned int iTypeCode) const { return KORTOVIsATypeOf(_typeCode, iTypeCode); }

void KOREdgeTestSurface::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteULong(_typeCode);
}

void KOREdgeTestSurface::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  unsigned long code = 0;
  ioStream.ReadULong(code);
  _typeCode = static_cast<unsigned int>(code);
}

void KOREdgeTestSurface::GetBoundingBox(KORMathBox& oBox) const { oBox.SetToEmpty(); }

KORMathBox KOREdgeTestSurface::GetBoundingBox() const { return KORMathBox(); }

// --- P-curve -----------------------------------------------------------------------------------------

KOREdgeTestPCurve::KOREdgeTestPCurve() { SetInterface(CreateTIEKORPCurveKOREdgeTestPCurve(this)); }

KORBaseUnknown* KOREdgeTestPCurve::Create() { return (new KOREdgeTestPCurve)->GetInterface(); }

void KOREdgeTestPCurve::Define(KORSurface* iSurface, const KORMathPoint& iOrigin, const KORMathVector& iDirection,
                               double iLow, double iHigh, double iMargin, unsigned char iHasMathCurve)
{
  SubscribeTo(iSurface, _surface, KORUseCountOnly);
  _surface = iSurface;
  _origin = iOrigin;
  _direction = iDirection;
  _low = iLow;
  _high = iHigh;
  _margin = iMargin;
  _hasMathCurve = iHasMathCurve;
}

int KOREdgeTestPCurve::IsATypeOf(unsigned int iTypeCode) const { return KORTOVIsATypeOf(0x03740004u, iTypeCode); }

void KOREdgeTestPCurve::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                             KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  if (oPoint && iCommand.IsSetToEvalPoint())
    *oPoint = PointAt(iParam.GetParam());
  if (oFirstDeriv && iCommand.IsSetToEvalFirstDeriv())
    *oFirstDeriv = _direction;
  if (oSecondDeriv && iCommand.IsSetToEvalSecondDeriv())
    *oSecondDeriv = KORMathVector();
  if (oThirdDeriv && iCommand.IsSetToEvalThirdDeriv())
    *oThirdDeriv = KORMathVector();
}

void KOREdgeTestPCurve::CreateLocalEquation(long, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                            const KORMathFunctionX*& oZ) const
{
  oX = new KORMathLinearX(_origin.GetX(), _direction.GetX());
  oY = new KORMathLinearX(_origin.GetY(), _direction.GetY());
  oZ = new KORMathLinearX(_origin.GetZ(), _direction.GetZ());
}

KORCrvParam KOREdgeTestPCurve::GetStartLimit() const { return MakeParam(_low); }
void KOREdgeTestPCurve::GetStartLimit(KORCrvParam& oParam) const { oParam = MakeParam(_low); }
KORCrvParam KOREdgeTestPCurve::GetEndLimit() const { return MakeParam(_high); }
void KOREdgeTestPCurve::GetEndLimit(KORCrvParam& oParam) const { oParam = MakeParam(_high); }
KORCrvLimits KOREdgeTestPCurve::GetLimits() const { return MakeLimits(_low, _high); }
void KOREdgeTestPCurve::GetLimits(KORCrvLimits& oLimits) const { oLimits = MakeLimits(_low, _high); }
KORCrvLimits KOREdgeTestPCurve::GetMaxLimits() const { return MakeLimits(_low - _margin, _high + _margin); }
void KOREdgeTestPCurve::GetMaxLimits(KORCrvLimits& oLimits) const { oLimits = GetMaxLimits(); }

void KOREdgeTestPCurve::SetLimits(const KORCrvLimits& iLimits) { iLimits.GetExtremities(_low, _high); }

KORCurve::KORSolutionDiagnostic KOREdgeTestPCurve::GetParamFromUV(const KORSurParam&, KORCrvParam&) const
{
  KORManagerTestUnused("GetParamFromUV");
}
void KOREdgeTestPCurve::EvalUV(const KORCrvParam&, const KORCrvEvalCommand&, KORSurParam*, KORMathVector2D*,
                               KORMathVector2D*, KORMathVector2D*) const
{
  KORManagerTestUnused("EvalUV");
}
void KOREdgeTestPCurve::GetEquationUV(long, const KORMathFunctionX*&, const KORMathFunctionX*&) const
{
  KORManagerTestUnused("GetEquationUV");
}
void KOREdgeTestPCurve::GetGlobalEquationUV(const KORMathFunctionX*&, const KORMathFunctionX*&) const
{
  KORManagerTestUnused("GetGlobalEquationUV");
}
KORCurve* KOREdgeTestPCurve::Create3DCurve(KORGeoFactory*, KORSetOfCrvParams*, KORSetOfCrvParams*) const
{
  KORManagerTestUnused("Create3DCurve");
}
KORSurLimits KOREdgeTestPCurve::GetBoundingBoxUV(const KORCrvLimits&) const
{
  KORManagerTestUnused("GetBoundingBoxUV");
}
KORSurLimits KOREdgeTestPCurve::GetBoundingBoxUV() const { KORManagerTestUnused("GetBoundingBoxUV"); }
void KOREdgeTestPCurve::GetBoundingBoxUV(const KORCrvLimits&, KORSurLimits&) const
{
  KORManagerTestUnused("GetBoundingBoxUV");
}
void KOREdgeTestPCurve::GetBoundingBoxUV(KORSurLimits&) const { KORManagerTestUnused("GetBoundingBoxUV"); }
KORSurLimits KOREdgeTestPCurve::GetInternalBoundingBoxUV(long) const
{
  KORManagerTestUnused("GetInternalBoundingBoxUV");
}
void KOREdgeTestPCurve::GetInternalBoundingBoxUV(long, KORSurLimits&) const
{
  KORManagerTestUnused("GetInternalBoundingBoxUV");
}
void KOREdgeTestPCurve::GetInternalMaxBoundingBoxUV(long, KORSurLimits&) const
{
  KORManagerTestUnused("GetInternalMaxBoundingBoxUV");
}
double KOREdgeTestPCurve::GetPrecisionUV(const KORCrvLimits&) const { KORManagerTestUnused("GetPrecisionUV"); }
unsigned char KOREdgeTestPCurve::IsInvariantUV(const KORMathTransformation2D&, KORMathTransformation1D*) const
{
  KORManagerTestUnused("IsInvariantUV");
}
KORPCurve::KORCreationDiagnostic KOREdgeTestPCurve::CreateEquivalentPCurve(KORMathTransformation2D*, KORSurface*,
                                                                          KORPCurve*&, KORMathTransformation1D&) const
{
  KORManagerTestUnused("CreateEquivalentPCurve");
}
KORCurve* KOREdgeTestPCurve::GetCurve() const { KORManagerTestUnused("GetCurve"); }
KORSurParam KOREdgeTestPCurve::EvalPointUV(const KORCrvParam&) const { KORManagerTestUnused("EvalPointUV"); }
KORMathVector2D KOREdgeTestPCurve::EvalFirstDerivUV(const KORCrvParam&) const
{
  KORManagerTestUnused("EvalFirstDerivUV");
}
KORMathVector2D KOREdgeTestPCurve::EvalSecondDerivUV(const KORCrvParam&) const
{
  KORManagerTestUnused("EvalSecondDerivUV");
}
KORMathVector2D KOREdgeTestPCurve::EvalThirdDerivUV(const KORCrvParam&) const
{
  KORManagerTestUnused("EvalThirdDerivUV");
}

void KOREdgeTestPCurve::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_surface);
  StreamData(ioStream, _origin);
  StreamData(ioStream, _direction);
  for (double value : {_low, _high, _margin})
    ioStream.WriteDouble(value);
  ioStream.WriteUChar(_hasMathCurve);
}

void KOREdgeTestPCurve::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORITOVObject* surface = nullptr;
  ioStream.ReadObject(surface);
  _surface = dynamic_cast<KORSurface*>(surface);
  SubscribeTo(_surface, nullptr, KORUseCountOnly);
  UnStreamData(ioStream, _origin);
  UnStreamData(ioStream, _direction);
  for (double* value : {&_low, &_high, &_margin})
    ioStream.ReadDouble(*value);
  ioStream.ReadUChar(_hasMathCurve);
}

void KOREdgeTestPCurve::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                    KORListValKORString* oNames) const
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  if (_surface)
    oLinks.Append(_surface);
}

void KOREdgeTestPCurve::Clear()
{
  SubscribeTo(nullptr, _surface, KORUseCountOnly);
  KORCanonicalCurveTOV::Clear();
}

// --- Foreign data ------------------------------------------------------------------------------------

constinit const KORTOVAttrId KOREdgeTestForeignData::_UAID("KOREdgeTestForeignData", "KOREdgeTestDomain",
                                                           &KORForeignCurveData::_UAID, 1);
int KOREdgeTestForeignData::_Alive = 0;

KOREdgeTestForeignData::KOREdgeTestForeignData() { ++_Alive; }

KOREdgeTestForeignData::KOREdgeTestForeignData(const KORMathPoint& iOrigin, const KORMathVector& iDirection,
                                               double iLow, double iHigh)
  : _origin(iOrigin), _direction(iDirection), _low(iLow), _high(iHigh)
{
  ++_Alive;
}

KORTOVAttributeDef* KOREdgeTestForeignData::GetAttributeDef() const
{
  static KORTOVAttributeDef* const definition =
    (KORForeignCurveData::Definition(), LoadAttributeDef(&_UAID, &CreateForeignData));
  return definition;
}

void KOREdgeTestForeignData::Stream(KORTOVStream& ioStream) const
{
  KORGeometryTOV::StreamData(ioStream, _origin);
  KORGeometryTOV::StreamData(ioStream, _direction);
  ioStream.WriteDouble(_low);
  ioStream.WriteDouble(_high);
}

void KOREdgeTestForeignData::UnStream(KORTOVStream& ioStream)
{
  KORGeometryTOV::UnStreamData(ioStream, _origin);
  KORGeometryTOV::UnStreamData(ioStream, _direction);
  ioStream.ReadDouble(_low);
  ioStream.ReadDouble(_high);
}

long KOREdgeTestForeignData::Compare(const KORTOVAttribute& iOther) const
{
  const auto* other = dynamic_cast<const KOREdgeTestForeignData*>(&iOther);
  return other && other->_low == _low && other->_high == _high && other->_origin == _origin ? 1 : 0;
}

KORForeignGeometryData* KOREdgeTestForeignData::Clone(KORCloneManager&) const
{
  return new KOREdgeTestForeignData(_origin, _direction, _low, _high);
}

void KOREdgeTestForeignData::Move3D(KORTransfoManager&) { KORManagerTestUnused("Move3D"); }

void KOREdgeTestForeignData::SetLimits(const KORCrvLimits& iLimits) { iLimits.GetExtremities(_low, _high); }

void KOREdgeTestForeignData::GetLimits(KORCrvLimits& oLimits) const
{
  oLimits = KORCrvLimits(_low, _high, GetParamReference());
}

void KOREdgeTestForeignData::GetMaxLimits(KORCrvLimits& oLimits) const { GetLimits(oLimits); }

void KOREdgeTestForeignData::GetInternalMaxLimits(long, KORCrvLimits& oLimits) const { GetLimits(oLimits); }

void KOREdgeTestForeignData::GetInternalLimits(long, KORCrvLimits& oLimits) const { GetLimits(oLimits); }

void KOREdgeTestForeignData::CreateLocalEquation(long, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                                 const KORMathFunctionX*& oZ)
{
  oX = new KORMathLinearX(_origin.GetX(), _direction.GetX());
  oY = new KORMathLinearX(_origin.GetY(), _direction.GetY());
  oZ = new KORMathLinearX(_origin.GetZ(), _direction.GetZ());
}

namespace
{
// Registered when the tests load, as an attribute class of a library is.
const KORTOVAttributeDef* const ForeignDataDefinition = KOREdgeTestForeignData().GetAttributeDef();
} // namespace

// --- Creation ----------------------------------------------------------------------------------------

KOREdgeTestSurface* KOREdgeTestNewSurface(KORRootContainerTOV* iRoot, unsigned int iTypeCode)
{
  return AddToRoot(iRoot, new KOREdgeTestSurface(iTypeCode));
}

KOREdgeTestPCurve* KOREdgeTestNewPCurve(KORRootContainerTOV* iRoot, KORSurface* iSurface, const KORMathPoint& iOrigin,
                                        const KORMathVector& iDirection, double iLow, double iHigh, double iMargin,
                                        unsigned char iHasMathCurve)
{
  KOREdgeTestPCurve* pcurve = AddToRoot(iRoot, new KOREdgeTestPCurve);
  pcurve->Define(iSurface, iOrigin, iDirection, iLow, iHigh, iMargin, iHasMathCurve);
  return pcurve;
}
