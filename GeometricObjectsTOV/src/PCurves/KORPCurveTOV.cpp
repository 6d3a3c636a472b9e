#include "KORPCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoThrow.h"
#include "KORGeometricObjectsInputError.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathVector2D.h"
#include "KORPCurveEquationsManager.h"
#include "KORRawCollint.h"
#include "KORSurface.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORWriteUneSeuleFois.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORFreePCurves.h"

#include <atomic>
#include <memory>

// Support, links, locks, changes and the deprecated (u, v) evaluators of the p-curve base. The other
// operations are in KORPCurveTOVEval.cpp, KORPCurveTOVEquations.cpp, KORPCurveTOVBoxes.cpp and
// KORPCurveTOVTransfo.cpp.

KORImplementTOVMetaClass(KORPCurveTOV, KORCurveTOV)

KORPCurveTOV::KORPCurveTOV()
  : _boxesUV(nullptr), _nextSubscriber(nullptr), _previousSubscriber(nullptr), _equationsUV(nullptr)
{
}

// The container frees the caches through Clear; a curve destroyed without it lets them go here.
KORPCurveTOV::~KORPCurveTOV()
{
  ClearBoxesUV();
  if (_equationsUV)
  {
    _equationsUV->DeleteEquations();
    _equationsUV->DeleteFunctions();
    _equationsUV->DeleteGlobalEquations();
    delete _equationsUV;
    _equationsUV = nullptr;
  }
  _nextSubscriber = nullptr;
  _previousSubscriber = nullptr;
}

// --- Support -----------------------------------------------------------------------------------

KORError* KORPCurveTOV::CheckSupport(const KORSurface* iSurface, short iRaise)
{
  if (iSurface)
    return nullptr;
  if (iRaise)
    KORGeoThrowInputError(0x20001, "Surface pointer");
  auto error = std::make_unique<KORGeometricObjectsInputError>(0x20001);
  const char* text = "Surface pointer";
  error->SetStringParameters(1, &text, 1);
  error->Setup(__FILE__, __LINE__);
  return error.release();
}

KORSurface& KORPCurveTOV::Support(const char* iOperation) const
{
  KORSurface* support = GetSurface();
  if (!support)
    KORGeoThrowInternalError(0x2000e, iOperation);
  return *support;
}

void KORPCurveTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                               KORListValKORString* oNames) const
{
  KORCurveTOV::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  KORSurface* support = GetSurface();
  if (!support)
    return;
  oLinks.Append(support);
  if (oTypes)
    oTypes->Append(0);
  if (oNames)
    oNames->Append(KORString("Support"));
}

KORCurve* KORPCurveTOV::GetCurve() const
{
  KORTOVOutput::_std_out << "Warning: KORPCurveTOV::GetCurve ne retourne pas une courbe 3D." << KORTOVOutput::endl;
  return const_cast<KORCurve*>(GetCurveInterface());
}

KORCurve* KORPCurveTOV::Create3DCurve(KORGeoFactory*, KORSetOfCrvParams*, KORSetOfCrvParams*) const { return nullptr; }

KORCurve::KORSolutionDiagnostic KORPCurveTOV::GetParamFromUV(const KORSurParam&, KORCrvParam&) const
{
  KORGeoThrowInternalError(0x20008, "KORPCurve::GetParam");
}

// --- Locks -------------------------------------------------------------------------------------

void KORPCurveTOV::Lock()
{
  if (KORSurface* support = GetSurface())
    support->Lock();
  KORCurveTOV::Lock();
}

// Only what a Lock took is released. In strict mode the curve's own Unlock may give back the last
// reference on the curve, and with it the curve's use of its support: the support is held until its
// own Unlock is done.
void KORPCurveTOV::Unlock()
{
  if (GetLockCount() <= 0)
    return;
  KORSurface* support = GetSurface();
  if (support)
    support->AddRef();
  KORCurveTOV::Unlock();
  if (!support)
    return;
  support->Unlock();
  support->Release();
}

void KORPCurveTOV::OpenEquationUV() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser OpenEquation. Remplacer par void Lock.");
  const_cast<KORPCurveTOV*>(this)->Lock();
}

void KORPCurveTOV::CloseEquationUV() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser CloseEquation. Remplacer par void Unlock.");
  const_cast<KORPCurveTOV*>(this)->Unlock();
}

// --- Changes -----------------------------------------------------------------------------------

void KORPCurveTOV::ClearBoxesUV() const
{
  delete[] _boxesUV;
  _boxesUV = nullptr;
}

void KORPCurveTOV::Clear()
{
  ClearBoxesUV();
  ClearPEquations();
  KORCurveTOV::Clear();
}

void KORPCurveTOV::ClearEquationsUV()
{
  ClearPEquations();
  ClearEquations();
}

void KORPCurveTOV::ClearCaches()
{
  ClearEquationsUV();
  ClearBoxesUV();
  ClearBoxes();
}

void KORPCurveTOV::IsModified()
{
  ClearBoxesUV();
  ClearPEquations();
  KORCurveTOV::IsModified();
}

void KORPCurveTOV::IsTrimmed()
{
  ClearBoxesUV();
  KORCurveTOV::IsTrimmed();
}

// --- Deprecated (u, v) evaluators --------------------------------------------------------------

namespace
{
// Result of order iOrder (0 point, 1 to 3 derivatives) of one parameter through the
// several-parameter form.
void EvalOneUV(const KORPCurveTOV& iCurve, const KORCrvParam& iParam, int iOrder, KORSurParam& oPoint,
               KORMathVector2D& oVector)
{
  KORMathVector2D vectors[3];
  iCurve.EvalUV(KORCrvEvalCommand(1L << iOrder), 1, &iParam, &oPoint, vectors);
  if (iOrder > 0)
    oVector = vectors[iOrder - 1];
}

KORMathVector2D DerivUV(const KORPCurveTOV& iCurve, const KORCrvParam& iParam, int iOrder)
{
  KORSurParam point;
  KORMathVector2D vector;
  EvalOneUV(iCurve, iParam, iOrder, point, vector);
  return vector;
}
} // namespace

KORSurParam KORPCurveTOV::EvalPointUV(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurParam KORPCurveTOV::EvalPointUV(... ) . "
                               "Remplacer par void KORPCurveTOV::EvalUV(...) .");
  KORSurParam point;
  KORMathVector2D unused;
  EvalOneUV(*this, iParam, 0, point, unused);
  return point;
}

KORMathVector2D KORPCurveTOV::EvalFirstDerivUV(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector2D KORPCurveTOV::EvalFirstDerivUV(... ) . "
                               "Remplacer par void KORPCurveTOV::EvalUV(...) .");
  return DerivUV(*this, iParam, 1);
}

KORMathVector2D KORPCurveTOV::EvalSecondDerivUV(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector2D KORPCurveTOV::EvalSecondDerivUV(... ) . "
                               "Remplacer par void KORPCurveTOV::EvalUV(...) .");
  return DerivUV(*this, iParam, 2);
}

KORMathVector2D KORPCurveTOV::EvalThirdDerivUV(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector2D KORPCurveTOV::EvalThirdDerivUV(... ) . "
                               "Remplacer par void KORPCurveTOV::EvalUV(...) .");
  return DerivUV(*this, iParam, 3);
}

void KORPCurveTOV::KeepUVOnNewSupport(KORSurface* iSurface, KORSurface*& ioSupport)
{
  KORSurface* support = KORDebugPassThrough(iSurface);
  CheckSupport(support, 1);
  if (support == ioSupport)
    return;
  KORFreePCurves::CheckChangeable(*this);
  SubscribeTo(support, ioSupport, KORFullSubscription);
  ioSupport = support;
  IsModified();
}

KORSurface* KORPCurveTOV::UnStreamFreeSupport(KORTOVStream& ioStream, KORSurface*& ioSupport)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORTOVRecordValues::Require(links >= 1);
  KORSurface* support = nullptr;
  UnStreamData(ioStream, support, KORFullSubscription);
  ioSupport = support;
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORTOVRecordValues::Require(support != nullptr);
  return support;
}
