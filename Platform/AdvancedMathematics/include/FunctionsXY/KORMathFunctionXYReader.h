#ifndef KORMathFunctionXYReader_h
#define KORMathFunctionXYReader_h

#include "KORMathFunctionReader.h"

class KORMathFunctionXY;

// The function reader extended to functions of two variables: 101 polynomial, 102 piecewise, 103 sum
// f(x) + g(y), -1 and any other kind none (nothing more is read for those); and, among the functions
// of one variable, kind 9: a function of two variables composed with two of one. Every function
// read owns what it is made of; a record that needs a nested function which reads as none gives none.
class KORMathFunctionXYReader : public KORMathFunctionReader
{
public:
  KORMathFunctionXYReader() = default;

  // A new function owned by the caller, or null. Raises KORMathInputError when the stream is short,
  // when a count cannot be right or when records nest too deeply.
  KORMathFunctionXY* ReadFunctionXY(KORMathStream& ioStream);

protected:
  KORMathFunctionX* ReadOtherKind(short iKind, KORMathStream& ioStream) override;
  // A kind of two variables this reader does not know, its Short already read: null here.
  virtual KORMathFunctionXY* ReadOtherKindXY(short iKind, KORMathStream& ioStream);

private:
  KORMathFunctionXY* ReadKindXY(short iKind, KORMathStream& ioStream);

  int _depthXY = 0;
};

#endif
