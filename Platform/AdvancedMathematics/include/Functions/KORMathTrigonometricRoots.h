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
// bm sin(m k t), as an implicit quadric or torus along a circle is. Its coefficients are read from
// 2 iDegree + 1 values and checked at as many others, its extrema found in closed form, and each root
// bracketed between two of them. Answers true, the roots appended in increasing order, only when they
// are the very roots KORMathFunctionX::Solve gives with the same options: every root a crossing that
// the value tolerance sees as one, and |f| above that tolerance at the ends and at every extremum.
// Otherwise (a touching or grazing root, roots closer than a sampling cell, a root at an end, a
// function that is no such polynomial) answers false and appends nothing. Allocates nothing.
bool KORMathTrigonometricRoots(const KORMathFunctionX& iFunction, double iFrequency, int iDegree,
                               const KORMathInterval& iDomain, const KORMathAttrList* iOptions,
                               KORMathSetOfPointsND& ioRoots);

#endif
