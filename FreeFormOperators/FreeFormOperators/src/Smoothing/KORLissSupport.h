#ifndef KORLissSupport_h
#define KORLissSupport_h

#include <memory>

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathNurbsMultiForm;
class KORTOVOutput;

// Dump switches of the smoothing, read once at load from ViseEntree and ViseSortie.
bool LissInputDumpOn();
bool LissOutputDumpOn();
// The modeler's text output when the input dump is on, else an output that writes nothing.
KORTOVOutput& LissTrace();
// The input as a replayable program fragment on the standard output.
void LissDumpParameters(const double* iParams, long iCount);
void LissDumpForm(const char* iTitle, const double* iCoords, long iCount, bool iTangents, const double* iUnitTangents);
void LissDumpMultiForm(const KORMathNurbsMultiForm& iForm, const void* iOperator);

// A one-form copy in space: the distance operator reads forms of dimension 3.
std::unique_ptr<KORFrFNurbsMultiForm> LissSpaceForm(const KORFrFNurbsMultiForm& iForm);
// Distance from a point (three doubles) to a space form and the parameter of its nearest point.
void LissNearest(KORGeoFactory* iFactory, KORFrFNurbsMultiForm& iSpaceForm, const double* iPoint, double* oDistance,
                 double* oParameter);

#endif
