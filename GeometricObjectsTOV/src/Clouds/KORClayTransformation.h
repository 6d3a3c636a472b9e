#ifndef KORClayTransformation_h
#define KORClayTransformation_h

class KORMathBox;
class KORMathTransformation;

// What the older clouds need to know of a transformation: whether its linear part is the identity (a
// translation) or a multiple of it (a scaling, of ratio |r|), in which cases a box stays a box whose
// corners are the images of the old ones.
class KORClayTransformation
{
public:
  explicit KORClayTransformation(const KORMathTransformation& iTransformation);

  bool IsTranslation() const { return _translation; }
  bool IsScaling() const { return _scaling; }
  double Ratio() const { return _ratio; }
  bool KeepsBoxes() const { return _translation || _scaling; }
  // The box of the images of the two corners.
  void MapBox(KORMathBox& ioBox) const;

private:
  double _c[12];
  bool _translation = false;
  bool _scaling = false;
  double _ratio = 1.0;
};

#endif
