#pragma once

// The projection views an apparatus gets when its catalogue entry has no drawing of its own: an
// outline of its dimensions for each of views 1 to 6 that its view description lacks.

class CCommonItemDescription;
class CAppE7Description;

// Adds the missing views that the dimensions give an outline for; true when one was added.
bool AddDefaultViews(const CCommonItemDescription& dimensions, CAppE7Description& views);
