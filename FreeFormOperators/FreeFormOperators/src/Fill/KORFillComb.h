#ifndef KORFillComb_h
#define KORFillComb_h

#include "KORFrFNurbsMultiForm.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

// What the fill's pieces check and read of a comb (see KORExtractTool.h for the layout).

// 0x20003 (iOwner, iFunction) when null; 0x2000c unless a non-rational three-dimensional multi-form of
// two forms, of degree 1 or more and at least two poles; 0x20008 (iOwner, "Comb") when a pole or a
// knot is not finite or the knots do not increase.
void KORFillRequireComb(const KORFrFNurbsMultiForm* iComb, const char* iOwner, const char* iFunction);

// Pole iPole (from 0) of form iForm (0 boundary, 1 second row).
inline const KORMathPoint& KORFillPole(const KORFrFNurbsMultiForm& iComb, long iPole, long iForm)
{
  return iComb.GetControlPoints()[iPole * iComb.GetNumberOfForms() + iForm];
}

inline KORMathVector KORFillCross(const KORFrFNurbsMultiForm& iComb, long iPole)
{
  return KORFillPole(iComb, iPole, 1) - KORFillPole(iComb, iPole, 0);
}

// End data in the comb's own direction of parameter at one end: the tangent and second derivative of
// the boundary, the cross vector and the twist.
struct KORFillEndData
{
  KORMathVector second, twist, tangent, cross;
};

// The end data of a comb (checked by the caller) at its start or end.
KORFillEndData KORFillComputeEnd(const KORFrFNurbsMultiForm& iComb, bool iAtStart);

// pole2 := pole1 + iScale (pole2 - pole1) at every pole.
void KORFillScaleCross(KORFrFNurbsMultiForm& ioComb, double iScale);

// Every coordinate finite.
inline bool KORFillIsFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

#endif
