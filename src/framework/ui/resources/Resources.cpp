/*
 * Stores the program's resource tables by kind and number and finds them again. The Add functions
 * copy a table into the map for its type, the Find functions return a pointer into that map, and
 * the version, having no number, has a single slot of its own.
 */
#include "framework/ui/resources/Resources.h"

#include <map>
#include <optional>

namespace {

// One registry per kind of resource. A table registered again under the same number replaces
// the earlier one; std::map keeps every found pointer valid while others are added.
template <typename Resource>
std::map<UINT, Resource>& Registry() {
    // Built on first use, so tables can be registered even while other static objects are being
    // initialised.
    static std::map<UINT, Resource> resources;
    return resources;
}

template <typename Resource>
void Add(const Resource& resource) {
    // The copy is shallow for texts: the const char pointers are kept as they are, so the strings
    // must outlive the registry. Replacing a table assigns over the stored one, so a pointer found
    // earlier then sees the new contents, and pointers into its old vectors no longer hold.
    Registry<Resource>().insert_or_assign(resource.nID, resource);
}

template <typename Resource>
const Resource* Find(UINT nID) {
    const auto& resources = Registry<Resource>();
    auto it = resources.find(nID);
    return it != resources.end() ? &it->second : nullptr;
}

std::optional<VersionResource>& Version() {
    static std::optional<VersionResource> version;
    return version;
}

}  // namespace

void AfxAddMenu(const MenuResource& menu) {
    Add(menu);
}

void AfxAddAccelerators(const AcceleratorResource& table) {
    Add(table);
}

void AfxAddBitmap(const BitmapResource& bitmap) {
    Add(bitmap);
}

void AfxAddIcon(const IconResource& icon) {
    Add(icon);
}

void AfxAddToolBar(const ToolBarResource& toolbar) {
    Add(toolbar);
}

void AfxAddDialog(const DialogTemplate& dialog) {
    Add(dialog);
}

void AfxSetVersion(const VersionResource& version) {
    Version() = version;
}

const MenuResource* AfxFindMenu(UINT nID) {
    return Find<MenuResource>(nID);
}

const AcceleratorResource* AfxFindAccelerators(UINT nID) {
    return Find<AcceleratorResource>(nID);
}

const BitmapResource* AfxFindBitmap(UINT nID) {
    return Find<BitmapResource>(nID);
}

const IconResource* AfxFindIcon(UINT nID) {
    return Find<IconResource>(nID);
}

const ToolBarResource* AfxFindToolBar(UINT nID) {
    return Find<ToolBarResource>(nID);
}

const DialogTemplate* AfxFindDialog(UINT nID) {
    return Find<DialogTemplate>(nID);
}

const VersionResource* AfxGetVersion() {
    // Null until AfxSetVersion has been called.
    return Version() ? &*Version() : nullptr;
}
