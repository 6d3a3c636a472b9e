#include "KORPConicFrame.h"

#include "KORMathCombinationXDel.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "PCurves/KORPCurveSupport.h"

KORPConicFrame KORPConicFrame::Of(const KORMathAxis2D& iAxis)
{
  KORPConicFrame frame;
  frame.u = iAxis.GetOrigin().GetX();
  frame.v = iAxis.GetOrigin().GetY();
  frame.first = iAxis.GetFirstDirection();
  frame.second = iAxis.GetSecondDirection();
  return frame;
}

KORMathAxis2D KORPConicFrame::Axis() const { return KORMathAxis2D(KORMathPoint2D(u, v), first, second); }

KORMathVector2D KORPConicFrame::Vector(double iX, double iY) const
{
  return KORMathVector2D(iX * first.GetX() + iY * second.GetX(), iX * first.GetY() + iY * second.GetY());
}

KORSurParam KORPConicFrame::Point(const KORSurface* iSupport, double iX, double iY) const
{
  const KORMathVector2D along = Vector(iX, iY);
  return KORSurParam(u + along.GetX(), v + along.GetY(), KORPCurveSupport::Reference(iSupport));
}

bool KORPConicFrame::IsInside(const KORSurface* iSupport, double iX, double iY) const
{
  KORSurLimits limits;
  iSupport->GetMaxLimits(limits);
  return !limits.IsEmpty() && limits.IsContaining(Point(iSupport, iX, iY));
}

KORPConicFrame KORPConicFrame::Transformed(const KORMathTransformation2D& iTransformation) const
{
  const KORMathPoint2D origin = iTransformation.Apply(KORMathPoint2D(u, v));
  KORPConicFrame frame;
  frame.u = origin.GetX();
  frame.v = origin.GetY();
  frame.first = KORMathDirection2D(iTransformation.Apply(KORMathVector2D(first)));
  frame.second = KORMathDirection2D(iTransformation.Apply(KORMathVector2D(second)));
  return frame;
}

void KORPConicFrame::Equations(const KORMathFunctionX* iXForU, const KORMathFunctionX* iYForU,
                               const KORMathFunctionX* iXForV, const KORMathFunctionX* iYForV,
                               const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  const KORMathFunctionX* forU[2] = {iXForU, iYForU};
  const KORMathFunctionX* forV[2] = {iXForV, iYForV};
  const double coefU[2] = {first.GetX(), second.GetX()};
  const double coefV[2] = {first.GetY(), second.GetY()};
  oU = new KORMathCombinationXDel(2, forU, coefU, u);
  oV = new KORMathCombinationXDel(2, forV, coefV, v);
}

void KORPConicFrame::Write(KORTOVStream& ioStream) const
{
  ioStream.WriteDouble(u);
  ioStream.WriteDouble(v);
  ioStream.WriteDouble(first.GetX());
  ioStream.WriteDouble(first.GetY());
  ioStream.WriteDouble(second.GetX());
  ioStream.WriteDouble(second.GetY());
}

KORPConicFrame KORPConicFrame::Read(KORTOVStream& ioStream)
{
  double values[6] = {};
  for (double& value : values)
    ioStream.ReadDouble(value);
  KORTOVRecordValues::RequireFinite({values[0], values[1]});
  KORPConicFrame frame;
  frame.u = values[0];
  frame.v = values[1];
  frame.first = KORTOVRecordValues::Direction(values[2], values[3]);
  frame.second = KORTOVRecordValues::Direction(values[4], values[5]);
  return frame;
}
