#ifndef KORManagerTestDefaults_h
#define KORManagerTestDefaults_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// Every operation of the curve, surface and point interfaces that the manager tests do not use: each
// one fails the test that reaches it. A test geometry class derives from the defaults of its interface
// and replaces what the managers ask of it (bringing in the other overloads of a name it replaces).
[[noreturn]] void KORManagerTestUnused(const char*);

class KORManagerTestCurveDefaults
{
public:
  void Eval(const KORCrvLimits&, long, KORMathSetOfPoints*&, KORMathSetOfVectors*&, KORMathSetOfVectors*&) const
  {
    KORManagerTestUnused("Eval");
  }
  void Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORMathPoint*, KORMathVector*, KORMathVector*,
            KORMathVector*) const
  {
    KORManagerTestUnused("Eval");
  }
  void Eval(const KORCrvLimits&, long, const KORCrvEvalCommand&, KORCrvEvalResult&) const
  {
    KORManagerTestUnused("Eval");
  }
  void Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORCrvEvalLocal&) const { KORManagerTestUnused("Eval"); }
  KORCrvParam CreateParam(const double&) const { KORManagerTestUnused("CreateParam"); }
  KORCrvParam CreateParam(const double&, const long&) const { KORManagerTestUnused("CreateParam"); }
  void CreateParam(double, long, KORCrvParam&) const { KORManagerTestUnused("CreateParam"); }
  void CreateParam(double, KORCrvParam&) const { KORManagerTestUnused("CreateParam"); }
  const KORCrvParamReference* GetParamReference() const { KORManagerTestUnused("GetParamReference"); }
  long GetNumberOfComponent() const { KORManagerTestUnused("GetNumberOfComponent"); }
  const KORKnotVector* GetKnotVector() const { KORManagerTestUnused("GetKnotVector"); }
  KORCrvLimits GetLimits() const { KORManagerTestUnused("GetLimits"); }
  void GetLimits(KORCrvLimits&) const { KORManagerTestUnused("GetLimits"); }
  KORCrvLimits GetMaxLimits() const { KORManagerTestUnused("GetMaxLimits"); }
  void GetMaxLimits(KORCrvLimits&) const { KORManagerTestUnused("GetMaxLimits"); }
  KORCrvLimits GetInternalMaxLimits(long) const { KORManagerTestUnused("GetInternalMaxLimits"); }
  void GetInternalMaxLimits(long, KORCrvLimits&) const { KORManagerTestUnused("GetInternalMaxLimits"); }
  KORCrvLimits GetInternalLimits(long) const { KORManagerTestUnused("GetInternalLimits"); }
  void GetInternalLimits(long, KORCrvLimits&) const { KORManagerTestUnused("GetInternalLimits"); }
  KORCrvParam GetStartLimit() const { KORManagerTestUnused("GetStartLimit"); }
  void GetStartLimit(KORCrvParam&) const { KORManagerTestUnused("GetStartLimit"); }
  KORCrvParam GetEndLimit() const { KORManagerTestUnused("GetEndLimit"); }
  void GetEndLimit(KORCrvParam&) const { KORManagerTestUnused("GetEndLimit"); }
  void SetLimits(const KORCrvLimits&) { KORManagerTestUnused("SetLimits"); }
  void Lock() { KORManagerTestUnused("Lock"); }
  void Unlock() { KORManagerTestUnused("Unlock"); }
  void GetEquation(long, const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const
  {
    KORManagerTestUnused("GetEquation");
  }
  void GetGlobalEquation(const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const
  {
    KORManagerTestUnused("GetGlobalEquation");
  }
  unsigned char IsClosed() const { KORManagerTestUnused("IsClosed"); }
  unsigned char IsInvariant(const KORMathTransformation&, KORMathTransformation1D*) const
  {
    KORManagerTestUnused("IsInvariant");
  }
  unsigned char IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const
  {
    KORManagerTestUnused("IsConfused");
  }
  KORMathBox GetInternalMaxBoundingBox(long) const { KORManagerTestUnused("GetInternalMaxBoundingBox"); }
  void GetInternalMaxBoundingBox(long, KORMathBox&) const { KORManagerTestUnused("GetInternalMaxBoundingBox"); }
  KORMathBox GetInternalBoundingBox(long) const { KORManagerTestUnused("GetInternalBoundingBox"); }
  void GetInternalBoundingBox(long, KORMathBox&) const { KORManagerTestUnused("GetInternalBoundingBox"); }
  const KORMathBox* GetInternalMaxBoundingBoxes(long&, long&) const
  {
    KORManagerTestUnused("GetInternalMaxBoundingBoxes");
  }
  void GetBox(const KORCrvLimits&, KORMathBox&) const { KORManagerTestUnused("GetBox"); }
  KORMathCurve* GetMathCurve() const { KORManagerTestUnused("GetMathCurve"); }
  unsigned char HasMathCurve() const { KORManagerTestUnused("HasMathCurve"); }
  const KORCurve* GetGeometricRep(KORCrvLimits&, short&) const { KORManagerTestUnused("GetGeometricRep"); }
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORCrvParam&, const KORCrvLimits&) const
  {
    KORManagerTestUnused("GetParam");
  }
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORCrvParam&) const
  {
    KORManagerTestUnused("GetParam");
  }
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane*, KORPCurve*&, KORSetOfCrvParams*,
                                                     KORSetOfCrvParams*) const
  {
    KORManagerTestUnused("CreateProjection");
  }
  unsigned char IsContaining(const KORCurve*) const { KORManagerTestUnused("IsContaining"); }
  KORGeometry* GetOwner() const { KORManagerTestUnused("GetOwner"); }
  KORMathPoint EvalPoint(const KORCrvParam&) const { KORManagerTestUnused("EvalPoint"); }
  KORMathVector EvalFirstDeriv(const KORCrvParam&) const { KORManagerTestUnused("EvalFirstDeriv"); }
  KORMathVector EvalSecondDeriv(const KORCrvParam&) const { KORManagerTestUnused("EvalSecondDeriv"); }
  KORMathVector EvalThirdDeriv(const KORCrvParam&) const { KORManagerTestUnused("EvalThirdDeriv"); }
  KORCrvLimits GetOriginalLimits() const { KORManagerTestUnused("GetOriginalLimits"); }
  void OpenEquation() const { KORManagerTestUnused("OpenEquation"); }
  void CloseEquation() const { KORManagerTestUnused("CloseEquation"); }
};

class KORManagerTestSurfaceDefaults
{
public:
  void GetBox(const KORSurLimits&, KORMathBox&) const { KORManagerTestUnused("GetBox"); }
  KORMathPoint EvalPoint(const KORSurParam&) const { KORManagerTestUnused("EvalPoint"); }
  void EvalPoint(const KORSurParam&, KORMathPoint&) const { KORManagerTestUnused("EvalPoint"); }
  void EvalFirstDeriv(const KORSurParam&, KORMathVector&, KORMathVector&) const
  {
    KORManagerTestUnused("EvalFirstDeriv");
  }
  void EvalSecondDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&) const
  {
    KORManagerTestUnused("EvalSecondDeriv");
  }
  void EvalThirdDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&, KORMathVector&) const
  {
    KORManagerTestUnused("EvalThirdDeriv");
  }
  KORMathDirection EvalNormal(const KORSurParam&) const { KORManagerTestUnused("EvalNormal"); }
  void EvalNormal(const KORSurParam&, KORMathDirection&) const { KORManagerTestUnused("EvalNormal"); }
  void EvalMultiple(const KORSurLimits&, long, long, const KORSurEvalCommand&, KORSurEvalResult&) const
  {
    KORManagerTestUnused("EvalMultiple");
  }
  void EvalLocal(const KORSurParam&, const KORSurEvalCommand&, KORSurEvalLocal&) const
  {
    KORManagerTestUnused("EvalLocal");
  }
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter, const KORSurParam&, KORGeoFactory*) const
  {
    KORManagerTestUnused("ExtractIsoParametricCurve");
  }
  unsigned char IsClosedU() const { KORManagerTestUnused("IsClosedU"); }
  unsigned char IsClosedV() const { KORManagerTestUnused("IsClosedV"); }
  void GetMappingU(KORMathTransformation1D&) const { KORManagerTestUnused("GetMappingU"); }
  void GetMappingV(KORMathTransformation1D&) const { KORManagerTestUnused("GetMappingV"); }
  short GetOrientation() const { KORManagerTestUnused("GetOrientation"); }
  void SetOrientation(short) { KORManagerTestUnused("SetOrientation"); }
  unsigned char IsInvariant(const KORMathTransformation&, KORMathTransformation2D*) const
  {
    KORManagerTestUnused("IsInvariant");
  }
  unsigned char IsConfused(const KORMathTransformation&, const KORSurface*, KORMathTransformation2D*) const
  {
    KORManagerTestUnused("IsConfused");
  }
  const KORKnotVector* GetKnotVectorU() const { KORManagerTestUnused("GetKnotVectorU"); }
  const KORKnotVector* GetKnotVectorV() const { KORManagerTestUnused("GetKnotVectorV"); }
  KORSurParam CreateParam(const double&, const long&, const double&, const long&) const
  {
    KORManagerTestUnused("CreateParam");
  }
  KORSurParam CreateParam(const double&, const double&) const { KORManagerTestUnused("CreateParam"); }
  void CreateParam(const double&, const long&, const double&, const long&, KORSurParam&) const
  {
    KORManagerTestUnused("CreateParam");
  }
  void CreateParam(const double&, const double&, KORSurParam&) const { KORManagerTestUnused("CreateParam"); }
  const KORSurParamReference* GetParamReference() const { KORManagerTestUnused("GetParamReference"); }
  KORSurParam GetStartLimit() const { KORManagerTestUnused("GetStartLimit"); }
  void GetStartLimit(KORSurParam&) const { KORManagerTestUnused("GetStartLimit"); }
  KORSurParam GetEndLimit() const { KORManagerTestUnused("GetEndLimit"); }
  void GetEndLimit(KORSurParam&) const { KORManagerTestUnused("GetEndLimit"); }
  KORSurLimits GetLimits() const { KORManagerTestUnused("GetLimits"); }
  void GetLimits(KORSurLimits&) const { KORManagerTestUnused("GetLimits"); }
  KORSurLimits GetMaxLimits() const { KORManagerTestUnused("GetMaxLimits"); }
  void GetMaxLimits(KORSurLimits&) const { KORManagerTestUnused("GetMaxLimits"); }
  KORSurLimits GetInternalLimits(long, long) const { KORManagerTestUnused("GetInternalLimits"); }
  void GetInternalLimits(long, long, KORSurLimits&) const { KORManagerTestUnused("GetInternalLimits"); }
  KORSurLimits GetInternalMaxLimits(long, long) const { KORManagerTestUnused("GetInternalMaxLimits"); }
  void GetInternalMaxLimits(long, long, KORSurLimits&) const { KORManagerTestUnused("GetInternalMaxLimits"); }
  void SetLimits(const KORSurLimits&) { KORManagerTestUnused("SetLimits"); }
  KORMathSetOfLongs* GetNumberOfComponent() const { KORManagerTestUnused("GetNumberOfComponent"); }
  void GetNumberOfComponent(long&, long&) const { KORManagerTestUnused("GetNumberOfComponent"); }
  void Lock() { KORManagerTestUnused("Lock"); }
  void Unlock() { KORManagerTestUnused("Unlock"); }
  void GetEquation(long, long, const KORMathFunctionXY*&, const KORMathFunctionXY*&, const KORMathFunctionXY*&) const
  {
    KORManagerTestUnused("GetEquation");
  }
  void GetGlobalEquation(const KORMathFunctionXY*&, const KORMathFunctionXY*&, const KORMathFunctionXY*&) const
  {
    KORManagerTestUnused("GetGlobalEquation");
  }
  KORMathFunctionRN* GetImplicitEquation() const { KORManagerTestUnused("GetImplicitEquation"); }
  unsigned char HasImplicitEquation() const { KORManagerTestUnused("HasImplicitEquation"); }
  KORMathCurve* GetMathCurve(KORIsoParameter, const KORSurParam&) const { KORManagerTestUnused("GetMathCurve"); }
  unsigned char HasMathCurve(KORIsoParameter, const KORSurParam&) const { KORManagerTestUnused("HasMathCurve"); }
  KORMathBox GetInternalBoundingBox(long, long) const { KORManagerTestUnused("GetInternalBoundingBox"); }
  void GetInternalBoundingBox(long, long, KORMathBox&) const { KORManagerTestUnused("GetInternalBoundingBox"); }
  KORMathBox GetInternalMaxBoundingBox(long, long) const { KORManagerTestUnused("GetInternalMaxBoundingBox"); }
  void GetInternalMaxBoundingBox(long, long, KORMathBox&) const { KORManagerTestUnused("GetInternalMaxBoundingBox"); }
  void GetDirBox(KORMathDirBox&) const { KORManagerTestUnused("GetDirBox"); }
  void GetInternalDirBox(long, long, KORMathDirBox&) const { KORManagerTestUnused("GetInternalDirBox"); }
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORSurParam&, const KORSurLimits&) const
  {
    KORManagerTestUnused("GetParam");
  }
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORSurParam&) const
  {
    KORManagerTestUnused("GetParam");
  }
  KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&, const KORSurParam&,
                                                     const KORSurParam&, double&) const
  {
    KORManagerTestUnused("GetParamOnIsopar");
  }
  unsigned char Compare(const KORSurParam&, const KORSurParam&) const { KORManagerTestUnused("Compare"); }
  KORIsoParameter IsLinear() const { KORManagerTestUnused("IsLinear"); }
  KORIsoParameter IsCircular() const { KORManagerTestUnused("IsCircular"); }
  const KORSurface* GetGeometricRep() const { KORManagerTestUnused("GetGeometricRep"); }
  KORSurface* CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&, KORMathTransformation2D*&) const
  {
    KORManagerTestUnused("CreateOffset");
  }
  void Eval(const KORSurLimits&, long, KORMathGridOfPoints*, KORMathGridOfVectors*, KORMathGridOfVectors*) const
  {
    KORManagerTestUnused("Eval");
  }
  void OpenEquation() { KORManagerTestUnused("OpenEquation"); }
  void CloseEquation() const { KORManagerTestUnused("CloseEquation"); }
};

class KORManagerTestPointDefaults
{
public:
  void GetCoord(double&, double&, double&) const { KORManagerTestUnused("GetCoord"); }
  double GetX() const { KORManagerTestUnused("GetX"); }
  double GetY() const { KORManagerTestUnused("GetY"); }
  double GetZ() const { KORManagerTestUnused("GetZ"); }
  KORMathPoint GetMathPoint() const { KORManagerTestUnused("GetMathPoint"); }
  void GetMathPoint(KORMathPoint&) const { KORManagerTestUnused("GetMathPoint"); }
};

#endif
