// The objects and members that the stand-in answers for. The product has a table of its own on purpose: a
// wrong id in either one fails a test.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <array>
#include <optional>

namespace standin {

// A kind of object. Roles are told apart by address and not by content, so a copy of one of the
// constants below would match no member.
struct Role {
    const char* name;
    const wchar_t* interfaceId;
};

inline constexpr Role application{"Application", L"{DED89DB0-45B6-11CE-B307-0800363A1E02}"};
inline constexpr Role documents{"Documents", L"{290D47B0-F718-11CD-8B57-080036181E02}"};
inline constexpr Role document{"Document", L"{23C52E80-4698-11CE-B307-0800363A1E02}"};
inline constexpr Role models{"Models", L"{49852F8C-A403-11CE-818E-0800363A1E02}"};
inline constexpr Role model{"Model", L"{49852F7F-A403-11CE-818E-0800363A1E02}"};
inline constexpr Role cuts{"Cuts", L"{D972B909-A413-11CE-818E-0800363A1E02}"};
inline constexpr Role cut{"Cut", L"{224FD159-A413-11CE-818E-0800363A1E02}"};
inline constexpr Role profile{"Profile", L"{5E772660-389B-11CE-BA48-080036250302}"};
inline constexpr Role region{"Region", L"{C32A4775-8C85-11D3-9737-0060973828B5}"};
inline constexpr Role bases{"Bases", L"{D972B904-A413-11CE-818E-0800363A1E02}"};
inline constexpr Role base{"Base", L"{224FD153-A413-11CE-818E-0800363A1E02}"};

// A role added above does not appear here by itself.
inline constexpr std::array roles{&application, &documents, &document, &models, &model, &cuts,
                                  &cut,         &profile,   &region,   &bases,  &base};

inline IID interfaceOf(const Role& role) {
    IID id{};
    IIDFromString(role.interfaceId, &id);
    return id;
}

// What a call does to the session, besides the object or number that it returns. It is applied
// before the result is made.
enum class Effect { none, open, putDepth, recompute, close, quit };

// One row of the table: how a call has to look, what it does and what it returns. Invoke picks the
// row by owner, id and kind, and only then checks the argument, of which there is at most one. If
// a row had both an object and a number, the object would be returned.
struct Member {
    const Role* owner;
    DISPID id;
    const char* name;
    // Compared for equality with the flags of the call, so this default matches only a call that
    // carries both flags, not one with DISPATCH_METHOD alone.
    WORD kind = DISPATCH_PROPERTYGET | DISPATCH_METHOD;
    // VT_EMPTY stands for no argument. Any other type has to match exactly, as nothing is
    // converted.
    VARTYPE argument = VT_EMPTY;
    // Empty demands an argument passed by position; otherwise the call has to name it with this
    // very id.
    std::optional<DISPID> argumentName{};
    Effect effect = Effect::none;
    const Role* object = nullptr; ///< The object that it returns, or else
    const char* number = nullptr; ///< the line of the part file whose number it returns.
};

// An id may repeat within an owner only if the kind differs: 12299 of a cut reads the depth as a
// get and sets it as a put.
inline constexpr auto members = std::to_array<Member>({
    {.owner = &application, .id = 21, .name = "Documents", .object = &documents},
    {.owner = &application, .id = 40, .name = "Quit", .kind = DISPATCH_METHOD, .effect = Effect::quit},
    {.owner = &documents,
     .id = 6,
     .name = "Open",
     .argument = VT_BSTR | VT_BYREF,
     .effect = Effect::open,
     .object = &document},
    {.owner = &document, .id = 24681, .name = "Models", .object = &models},
    {.owner = &document,
     .id = 6,
     .name = "Close",
     .kind = DISPATCH_METHOD,
     .argument = VT_BOOL,
     .effect = Effect::close},
    {.owner = &models, .id = 0, .name = "Item", .argument = VT_I2, .object = &model},
    {.owner = &model, .id = 10, .name = "Cuts", .object = &cuts},
    {.owner = &model, .id = 8, .name = "Bases", .object = &bases},
    {.owner = &model, .id = 47, .name = "Recompute", .kind = DISPATCH_METHOD, .effect = Effect::recompute},
    {.owner = &cuts, .id = 0, .name = "Item", .argument = VT_I2, .object = &cut},
    {.owner = &cut, .id = 8202, .name = "Profile", .object = &profile},
    {.owner = &cut, .id = 12299, .name = "Depth", .number = "depth"},
    {.owner = &cut,
     .id = 12299,
     .name = "PutDepth",
     .kind = DISPATCH_PROPERTYPUT,
     .argument = VT_R8,
     .argumentName = DISPID_PROPERTYPUT,
     .effect = Effect::putDepth},
    {.owner = &profile, .id = 100, .name = "Check", .argument = VT_I4, .argumentName = 0, .number = "gaps"},
    {.owner = &profile, .id = 109, .name = "Region", .object = &region},
    {.owner = &region, .id = 10, .name = "Area", .number = "area"},
    {.owner = &bases, .id = 0, .name = "Item", .argument = VT_I2, .object = &base},
    {.owner = &base, .id = 12299, .name = "Depth", .number = "base"},
});

} // namespace standin
