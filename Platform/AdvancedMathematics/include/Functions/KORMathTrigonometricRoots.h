#ifndef KORMathTrigonometricRoots_h
#define KORMathTrigonometricRoots_h

#include "KORMathInterval.h"

class KORMathAttrList;
class KORMathFunctionX;
class KORMathSetOfPointsND;

// Largest degree KORMathTrigonometricRoots takes.
inline constexpr int KORMathTrigonometricRootsMaxDegree = 2;

// The roots of iFunction over the closed, bounded iDomain when iFunction is a trigonometric polynomial
// of degree iDegree (1 or 2) in the angle k t, k = iFrequency: c0 + sum over m of am cos(m k t) +
// bm sin(m k t), as an implicit quadric or torus along a circle is, and its Solve is the general search
// of KORMathFunctionX (not a closed form of its own kind). Its coefficients are read from
// 2 iDegree + 1 values and checked at as many others, and its extrema found in closed form. When |f|
// exceeds four value tolerances of KORMathFunctionX::Solve (with the same options) at the ends and at
// every extremum, |f| comes near zero only on a band about each crossing: that search then runs on the
// cells of its sampling that meet those bands alone, and its roots, the very ones it would find over the
// whole domain, are appended; answers true. Otherwise (a touching or grazing root, a root at an end, a
// function that is no such polynomial or that vanishes) answers false and appends nothing.
bool KORMathTrigonometricRoots(const KORMathFunctionX& iFunction, double iFrequency, int iDegree,
                               const KORMathInterval& iDomain, const KORMathAttrList* iOptions,
                               KORMathSetOfPointsND& ioRoots);

#endif
