#ifndef KORSectionChord_h
#define KORSectionChord_h

class KORMathSetOfPointsND;

// Whether sections move straight along their chord: the first derivatives at the first and last
// sections are parallel and of the same sense, and so are the first one and the chord from the first
// section to the last (whole vectors of the sets' dimension, |A.B - |A||B|| <= KOREpsg |A||B|).
bool KORSectionsFollowTheirChord(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iFirstDerivs);

#endif
