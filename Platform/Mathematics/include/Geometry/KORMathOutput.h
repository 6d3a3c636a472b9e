#ifndef KORMathOutput_h
#define KORMathOutput_h

class KORTOVOutput;
class KORMathPoint;
class KORMathPoint2D;
class KORMathVector;
class KORMathVector2D;

// Writes the coordinates as "(x, y, z)" or "(x, y)", numbers in the output's own format. Directions
// print as the vectors they are.
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathPoint& iPoint);
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathVector& iVector);
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathPoint2D& iPoint);
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathVector2D& iVector);

#endif
