#ifndef KORCanonicalRecord_h
#define KORCanonicalRecord_h

#include <initializer_list>
#include <variant>

class KORMathPoint;
class KORMathVector;
class KORTOVStream;

// The records of the canonical surfaces whose fields are points, vectors and reals: a linked-object
// count of 0, then the fields in order, a point or a vector as its three coordinates. The reader
// skips whatever linked objects a record lists and refuses a value that is not finite (a vector also
// when its square norm is not); the checks of what the values mean stay with the caller.
class KORCanonicalRecord
{
public:
  using Written = std::variant<const KORMathPoint*, const KORMathVector*, double>;
  using Read = std::variant<KORMathPoint*, KORMathVector*, double*>;

  static void Write(KORTOVStream& ioStream, std::initializer_list<Written> iFields);
  static void ReadInto(KORTOVStream& ioStream, std::initializer_list<Read> oFields);
};

#endif
