// One entry of a deep-clone map: the original id and its clone.
#pragma once

#include "platform/db/AcDbObjectId.h"

class AcDbIdPair {
public:
  AcDbIdPair() = default;
  AcDbIdPair(const AcDbObjectId &key, const AcDbObjectId &value, bool isCloned, bool isPrimary = false,
             bool isOwnerXlated = true)
      : mKey(key), mValue(value), mIsCloned(isCloned), mIsPrimary(isPrimary), mIsOwnerXlated(isOwnerXlated) {}

  AcDbObjectId key() const { return mKey; }
  AcDbObjectId value() const { return mValue; }
  bool isCloned() const { return mIsCloned; }
  bool isPrimary() const { return mIsPrimary; }
  bool isOwnerXlated() const { return mIsOwnerXlated; }
  void setKey(const AcDbObjectId &key) { mKey = key; }
  void setValue(const AcDbObjectId &value) { mValue = value; }
  void setIsCloned(bool isCloned) { mIsCloned = isCloned; }
  void setIsPrimary(bool isPrimary) { mIsPrimary = isPrimary; }
  void setIsOwnerXlated(bool isOwnerXlated) { mIsOwnerXlated = isOwnerXlated; }

private:
  AcDbObjectId mKey;
  AcDbObjectId mValue;
  bool mIsCloned = false;
  bool mIsPrimary = false;
  bool mIsOwnerXlated = true;
};
