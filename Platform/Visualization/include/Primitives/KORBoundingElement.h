#ifndef KORBoundingElement_h
#define KORBoundingElement_h

#include <memory>

// What bounds a representation; an infinite element bounds everything.
class KORBoundingElement
{
public:
  virtual ~KORBoundingElement() = default;
  void SetInfinite() { _infinite = true; }
  bool IsInfinite() const { return _infinite; }
  virtual std::unique_ptr<KORBoundingElement> Clone() const = 0;

protected:
  KORBoundingElement() = default;
  KORBoundingElement(const KORBoundingElement&) = default;
  KORBoundingElement& operator=(const KORBoundingElement&) = default;

private:
  bool _infinite = false;
};

#endif
