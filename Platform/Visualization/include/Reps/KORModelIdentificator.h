#ifndef KORModelIdentificator_h
#define KORModelIdentificator_h

class KORBaseUnknown;

// The model object a representation shows; holds a reference on it. An empty identificator shows
// nothing (a representation of no model object).
class KORModelIdentificator
{
public:
  KORModelIdentificator() = default;
  explicit KORModelIdentificator(KORBaseUnknown* iObject);
  KORModelIdentificator(const KORModelIdentificator& iOther);
  KORModelIdentificator& operator=(const KORModelIdentificator& iOther);
  ~KORModelIdentificator();

  // The object, null when none.
  KORBaseUnknown* GetId() const { return _object; }

private:
  KORBaseUnknown* _object = nullptr;
};

#endif
