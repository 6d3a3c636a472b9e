#ifndef KORVAEntity_h
#define KORVAEntity_h

class KORBaseUnknown;

// A legacy element as the object model's entity: a handle on its number, null when it designates no
// element of the legacy model.
class KORVAEntity
{
public:
  KORVAEntity() = default;
  explicit KORVAEntity(int iElement) : _element(iElement) {}

  bool IsNull() const;
  int GetJele() const { return _element; }
  // The entity of the container element that holds this one (null when none, or when that container
  // no longer exists).
  KORVAEntity GetContainer() const;
  // The entity's object in the object model (no reference given); null for a null entity.
  KORBaseUnknown* GetPlug() const;
  // Writes data block iKind with iLength values (the option is not used): oCode 0, or the model's
  // refusal with nothing changed. A Bezier curve's description must be one the model reads and its
  // limits (first arc, start, last arc, end) lie on its arcs; limits a new description no longer holds
  // are dropped.
  void DataDefine(int iKind, int iLength, const double* iValues, int& oCode, char iOption) const;

private:
  int _element = 0;
};

// The entity of a legacy object (an element's object, or an interface resolving to one); null otherwise.
KORVAEntity GetKORVAEntity(const KORBaseUnknown* iObject);

#endif
