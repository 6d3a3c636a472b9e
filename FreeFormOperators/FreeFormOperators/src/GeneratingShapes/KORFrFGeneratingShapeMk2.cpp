#include "KORFrFGeneratingShapeMk2.h"

long KORFrFGeneratingShapeMk2::GetNumberOfDomains() const { return 0; }
KORMathInterval* KORFrFGeneratingShapeMk2::GetOneDomain(long) const { return nullptr; }
void KORFrFGeneratingShapeMk2::SetDomains(KORMathInterval*, long) {}
void KORFrFGeneratingShapeMk2::SetWorkingDomain(long) {}
long KORFrFGeneratingShapeMk2::GetWorkingDomain() const { return 0; }
double KORFrFGeneratingShapeMk2::GetTotalLength() const { return 1.0; }
long KORFrFGeneratingShapeMk2::GetNumberOfSurfaces() const { return 0; }
KORFrFShapeResult* KORFrFGeneratingShapeMk2::GetSection(KORMathSetOfPointsND**) { return nullptr; }
KORFrFShapeResult* KORFrFGeneratingShapeMk2::GetSection(const KORMathSetOfPointsND*) const { return nullptr; }
long KORFrFGeneratingShapeMk2::GetNumberOfPoints() const { return 0; }
void KORFrFGeneratingShapeMk2::Eval(double, double*) const {}
void KORFrFGeneratingShapeMk2::Eval(double, KORMathSetOfPoints*) const {}
void KORFrFGeneratingShapeMk2::EvalFirstDeriv(double, double*) const {}
void KORFrFGeneratingShapeMk2::EvalFirstDeriv(double, KORMathSetOfVectors*) const {}
void KORFrFGeneratingShapeMk2::EvalSecondDeriv(double, double*) const {}
void KORFrFGeneratingShapeMk2::EvalSecondDeriv(double, KORMathSetOfVectors*) const {}
unsigned char KORFrFGeneratingShapeMk2::IsEvalFirstDerivAvailable() const { return 0; }
unsigned char KORFrFGeneratingShapeMk2::IsEvalSecondDerivAvailable() const { return 0; }
unsigned char KORFrFGeneratingShapeMk2::GetFirstDeriv(double, double*) const { return 0; }
unsigned char KORFrFGeneratingShapeMk2::IsRational() const { return 0; }
void KORFrFGeneratingShapeMk2::EvalRational(double, double*) const {}
