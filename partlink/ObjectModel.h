// The objects and members of Solid Edge that this program uses, and what a user is told when one fails.
#pragma once

#include "runtime/automation/AutomationObject.h"

namespace partlink {

/// An object inside Solid Edge: the member that leads to it, and the interface that it answers for.
struct Role {
    // Its failure sentence serves twice: when the member gives no object, and when the object
    // found doesn't answer for interfaceId.
    runtime::Member member;
    const wchar_t* interfaceId;
};

constexpr runtime::Server solidEdge{
    .programmaticId = L"SolidEdge.Application",
    .name = L"Solid Edge",
    .failure = L"Solid Edge could not be started. It may not be installed on this computer."};
// No member leads to the application, so it has a bare interface id instead of a Role.
constexpr const wchar_t* applicationInterfaceId = L"{DED89DB0-45B6-11CE-B307-0800363A1E02}";

namespace role {

constexpr Role documents{{21, L"Solid Edge's list of documents could not be reached."},
                         L"{290D47B0-F718-11CD-8B57-080036181E02}"};
constexpr Role partDocument{{6, L"Solid Edge could not open the file as a part."},
                            L"{23C52E80-4698-11CE-B307-0800363A1E02}"};
constexpr Role models{{24681, L"The part's list of models could not be reached."},
                      L"{49852F8C-A403-11CE-818E-0800363A1E02}"};
// Member 0 is Automation's default member, here the collection's item. OpenPart's reachFirst
// passes it the index 1 to get the first one.
constexpr Role firstModel{{0, L"The part's model could not be found."},
                          L"{49852F7F-A403-11CE-818E-0800363A1E02}"};
constexpr Role extrudedCuts{{10, L"The part's list of extruded cuts could not be reached."},
                            L"{D972B909-A413-11CE-818E-0800363A1E02}"};
constexpr Role firstExtrudedCut{{0, L"The pocket, the part's first extruded cut, could not be found."},
                                L"{224FD159-A413-11CE-818E-0800363A1E02}"};
constexpr Role cutProfile{{8202, L"The pocket's profile could not be found."},
                          L"{5E772660-389B-11CE-BA48-080036250302}"};
constexpr Role profileArea{{109, L"The pocket's profile could not be measured."},
                           L"{C32A4775-8C85-11D3-9737-0060973828B5}"};
constexpr Role baseFeatures{{8, L"The part's list of protrusions could not be reached."},
                            L"{D972B904-A413-11CE-818E-0800363A1E02}"};
constexpr Role baseFeature{{0, L"The part's base protrusion could not be found."},
                           L"{224FD153-A413-11CE-818E-0800363A1E02}"};

} // namespace role

namespace member {

using runtime::Member;

// Asked with the argument mustBeClosed; hasClosedProfile takes the answer 0 to mean closed.
constexpr Member closedCheck{100, L"Solid Edge could not check whether the pocket's profile is closed."};
// In square metres, so measure converts twice: 0.0012 becomes 1.2, then 1200 square millimetres.
constexpr Member area{10, L"The pocket's area could not be read."};
constexpr Member pocketDepth{12299, L"The pocket's depth could not be read."};
// Shares pocketDepth's id, so reading and writing can't drift apart; just the sentence differs.
constexpr Member newPocketDepth{pocketDepth.id, L"The pocket's new depth could not be set."};
// The same number as pocketDepth, but an id has meaning only for the interface that is asked: this
// one goes to baseFeature.
constexpr Member baseHeight{12299, L"The base height could not be read."};
constexpr Member recompute{47, L"The model could not be brought up to date with the new depth."};
// The argument decides between saving and discarding. The sentence speaks of saving because the
// discarding call, in OpenPart's destructor, swallows its failure.
constexpr Member close{6, L"Solid Edge could not save and close the part."};
constexpr Member quit{40, L"Solid Edge could not be shut down."};

} // namespace member
} // namespace partlink
