#ifndef KOROlvTransferredElements_h
#define KOROlvTransferredElements_h

#include <vector>

class KORFormat;

// Whether the legacy transfer engine takes the element itself: lines, curves, planes, surfaces, faces,
// B-reps, composite curves, skins, NURBS surfaces, face sets (253 of subtype 0 or 52) and B-rep solids
// (254). The type of a holder of type 232 is its subtype. A failed read raises KORCSGError.
bool KOROlvEngineSupports(int iElement);

// The elements the engine transfers for an element it does not take: a container's members (and of
// those that are solids or sets, their own sub-elements), a solid's faces in result form for the
// format "KORVA_RESULT", a set's face items (253 of subtype 52); appended in order. A failed read
// raises KORCSGError with oOut as it was.
void KOROlvGeometricSubElements(int iModel, int iElement, const KORFormat* iFormat, std::vector<int>& oOut);

#endif
