#ifndef KORSiMuNotifications_h
#define KORSiMuNotifications_h

#include "KORBaseUnknown.h"
#include "KORNotification.h"

#include <array>

// The notifications below name their objects without holding them: a model's events keep what
// they dispatched, and a held object would keep its own container alive.

// A change of an object's placement matrix: the object and its 4 x 4 matrix, rows of four (the last
// row the translation).
class KORModifyMatrix : public KORNotification
{
public:
  KORModifyMatrix(KORBaseUnknown* iObject, const float iMatrix[16], int iValue);
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORModifyMatrix>(*this); }
  const char* GetName() const override { return "KORModifyMatrix"; }

  KORBaseUnknown* GetObject() const { return _object; }
  const std::array<float, 16>& GetMatrix() const { return _matrix; }
  int GetValue() const { return _value; }

private:
  KORBaseUnknown* _object;
  std::array<float, 16> _matrix{};
  int _value;
};

// An object created in a container.
class KORCreate : public KORNotification
{
public:
  KORCreate(KORBaseUnknown* iObject, KORBaseUnknown* iContainer) : _object(iObject), _container(iContainer) {}
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORCreate>(*this); }
  const char* GetName() const override { return "KORCreate"; }

  KORBaseUnknown* GetObject() const { return _object; }
  KORBaseUnknown* GetContainer() const { return _container; }

private:
  KORBaseUnknown* _object;
  KORBaseUnknown* _container;
};

// A change of the features of a container, or of a model object, told by the simulation services.
class KORSiMuModelChange : public KORNotification
{
public:
  KORSiMuModelChange(KORBaseUnknown* iObject, const char* iName) : _object(iObject), _name(iName) {}
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORSiMuModelChange>(*this); }
  // "KORSiMuModify", "KORSiMuCreate" or "KORSiMuModifSpec".
  const char* GetName() const override { return _name; }
  KORBaseUnknown* GetObject() const { return _object; }

private:
  KORBaseUnknown* _object;
  const char* _name;
};

#endif
