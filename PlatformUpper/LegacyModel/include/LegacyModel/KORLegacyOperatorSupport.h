#ifndef KORLegacyOperatorSupport_h
#define KORLegacyOperatorSupport_h

class KORBaseUnknown;

// What the operators computed by the legacy model need of it.

// The legacy element of a curve (GetCrvJele) or a surface (GetSurJele): its number, 0 when the input
// is no legacy element of that kind. oNoParameters: positions may not be turned into parameters on it;
// oTemporary: an element was made for the call (the caller erases it with gieras); oModel: its model.
// The basis and the request flag are the callers' (the model makes no temporary element).
int GetCrvJele(const KORBaseUnknown* iCurve, const KORBaseUnknown* iBasis, const int& iRequest, int& oNoParameters,
               int& oTemporary, int& oModel);
int GetSurJele(const KORBaseUnknown* iSurface, const KORBaseUnknown* iBasis, const int& iRequest,
               int& oNoParameters, int& oTemporary, int& oModel);
// The model and element numbers of a legacy object (both 0 for anything else).
void KORNuv_GetMnumJele(const KORBaseUnknown* iObject, int& oModel, int& oElement);

// Raises a legacy status as the geometry error: KORGeoObIntError 13, "GeoObIntBadGeometry" of catalog
// "KORGeometricObjects", the status in decimal as its one parameter.
[[noreturn]] void RaiseGeometricOpError(int iStatus);

// The legacy model's routines in the forms the naming's report mode takes: the legacy number of an
// element's object (0 when it is none), and the lookups that set an error code (0: it exists).
int KOROlvReportNumber(const KORBaseUnknown* iElement);
void KOROlvReportGiucnz(int iNumber, int& oError);
void KOROlvReportGiurec(int iNumber, int& oError);
void KOROlvReportLectyp(int iNumber, int& oType, int& oSubtype);

#endif
