#include "KORCoordinateSystemOlv.h"

#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KOROlvRoutines.h"
#include "KORPlane.h"

namespace
{
constexpr int kAxisMatrixSize = 12;
constexpr int kNoAxisMatrix = 27;
} // namespace

KORCoordinateSystemOlv::KORCoordinateSystemOlv(KORBaseUnknown* iElementObject) : KORGeometryOlv(iElementObject) {}

KORCoordinateSystemOlv::~KORCoordinateSystemOlv() = default;

KORMathAxis KORCoordinateSystemOlv::ReadAxis() const
{
  const int model = GetMnum(), element = GetJele();
  double m[kAxisMatrixSize] = {};
  int count = kAxisMatrixSize, code = 0;
  autfon();
  girmat(model, element, count, m, code);
  autfof();
  if (code)
    RaiseGeometricObjectsError(code);
  // An element of another kind has no axis matrix to read.
  if (count != kAxisMatrixSize)
    RaiseGeometricObjectsError(kNoAxisMatrix);
  return KORMathAxis(KORMathPoint(m[9], m[10], m[11]), KORMathVector(m[0], m[1], m[2]),
                     KORMathVector(m[3], m[4], m[5]), KORMathVector(m[6], m[7], m[8]));
}

int KORCoordinateSystemOlv::GetPlanes(KORPlane*& ioXY, KORPlane*& ioYZ, KORPlane*& ioZX) const
{
  const KORMathAxis axis = ReadAxis();
  const KORMathPoint& origin = axis.GetOrigin();
  const KORMathDirection& x = axis.GetFirstDirection();
  const KORMathDirection& y = axis.GetSecondDirection();
  const KORMathDirection& z = axis.GetThirdDirection();
  if (ioXY)
    ioXY->SetAxis(KORMathPlane(origin, x, y));
  if (ioYZ)
    ioYZ->SetAxis(KORMathPlane(origin, y, z));
  if (ioZX)
    ioZX->SetAxis(KORMathPlane(origin, z, x));
  return 0;
}

int KORCoordinateSystemOlv::GetMathAxis(KORMathAxis& oAxis) const
{
  oAxis = ReadAxis();
  return 0;
}

int KORCoordinateSystemOlv::GetPlanes(KORFace*&, KORFace*&, KORFace*&) const { return 0; }

int KORCoordinateSystemOlv::GetAxes(KOREdge*&, KOREdge*&, KOREdge*&) const { return 0; }

int KORCoordinateSystemOlv::GetAxes(KORLine*&, KORLine*&, KORLine*&) const { return 0; }

int KORCoordinateSystemOlv::GetOriginPoint(KORVertex*&) const { return 0; }

int KORCoordinateSystemOlv::GetOriginPoint(KORPoint*&) const { return 0; }
