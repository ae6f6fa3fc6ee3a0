# Deployment settings: the services' keys and identifiers and the addresses the game opens.
# Each is a cache variable with a default that works with the local stand-ins; a value of the
# wrong form stops the configuration.

# A key (SECRET given after the form) is never repeated in the configuration's messages.
function(pelletworks_setting name default description pattern form)
  set(${name} "${default}" CACHE STRING "${description}")
  if(NOT "${${name}}" MATCHES "${pattern}")
    if("SECRET" IN_LIST ARGN)
      message(FATAL_ERROR "${name} must be ${form}")
    endif()
    message(FATAL_ERROR "${name} must be ${form} (it is \"${${name}}\")")
  endif()
endfunction()

set(web_address "^https?://[A-Za-z0-9][^ \t\"\\\\<>]*$")
set(web_form "an http or https address without spaces, quotes or backslashes")
set(unit_id "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$")
set(unit_form "16 lower-case hexadecimal digits")

pelletworks_setting(PELLETWORKS_AD_SDK_KEY
  "PelletworksLocalAdvertisingNetwork_StandInKey-not-a-credential_xxxxxxxxxxxxxxxxxxxxxxx"
  "Key of the advertising network" "^[A-Za-z0-9_-]+$" "86 letters, digits, \"-\" or \"_\"" SECRET)
string(LENGTH "${PELLETWORKS_AD_SDK_KEY}" ad_key_length)
if(NOT ad_key_length EQUAL 86)
  message(FATAL_ERROR "PELLETWORKS_AD_SDK_KEY must be 86 characters long (it is ${ad_key_length})")
endif()
pelletworks_setting(PELLETWORKS_ANALYTICS_KEY "PelletworksLocalKey001" "Developer key of the analytics network"
  "^[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]$"
  "22 letters and digits" SECRET)
pelletworks_setting(PELLETWORKS_APPLICATION_ID "com.pelletworks.factory"
  "Package identifier of the application, given to the analytics network"
  "^[A-Za-z][A-Za-z0-9_]*\\.[A-Za-z][A-Za-z0-9_]*\\.[A-Za-z][A-Za-z0-9_]*$" "three dot-separated words")
pelletworks_setting(PELLETWORKS_AD_UNIT_BANNER "b4a1e0c3d2f50001" "Advert unit of the banner" "${unit_id}" "${unit_form}")
pelletworks_setting(PELLETWORKS_AD_UNIT_INTERSTITIAL "1e5f2a3b4c6d0002" "Advert unit of the interstitial"
  "${unit_id}" "${unit_form}")
pelletworks_setting(PELLETWORKS_AD_UNIT_REWARD "7e3d9c1b2a4f0003" "Advert unit of the rewarded video" "${unit_id}"
  "${unit_form}")
pelletworks_setting(PELLETWORKS_LEADERBOARD_ID "PelletworksScore" "Identifier of the leaderboard the score goes to"
  "^[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]$"
  "16 letters and digits")
pelletworks_setting(PELLETWORKS_FACEBOOK_PAGE "https://pelletworks.example/social/facebook"
  "The maker's page on the first social network" "${web_address}" "${web_form}")
pelletworks_setting(PELLETWORKS_TWITTER_PAGE "https://pelletworks.example/social/twitter"
  "The maker's page on the second social network" "${web_address}" "${web_form}")
foreach(i 1 2 3 4 5)
  pelletworks_setting(PELLETWORKS_POLICY_LINK_${i} "https://pelletworks.example/privacy/policy-${i}"
    "Address of consent policy link ${i}" "${web_address}" "${web_form}")
endforeach()

set(PELLETWORKS_DEPLOYMENT_DEFINITIONS
  PELLETWORKS_AD_SDK_KEY="${PELLETWORKS_AD_SDK_KEY}"
  PELLETWORKS_ANALYTICS_KEY="${PELLETWORKS_ANALYTICS_KEY}"
  PELLETWORKS_APPLICATION_ID="${PELLETWORKS_APPLICATION_ID}"
  PELLETWORKS_AD_UNIT_BANNER="${PELLETWORKS_AD_UNIT_BANNER}"
  PELLETWORKS_AD_UNIT_INTERSTITIAL="${PELLETWORKS_AD_UNIT_INTERSTITIAL}"
  PELLETWORKS_AD_UNIT_REWARD="${PELLETWORKS_AD_UNIT_REWARD}"
  PELLETWORKS_LEADERBOARD_ID="${PELLETWORKS_LEADERBOARD_ID}"
  PELLETWORKS_FACEBOOK_PAGE="${PELLETWORKS_FACEBOOK_PAGE}"
  PELLETWORKS_TWITTER_PAGE="${PELLETWORKS_TWITTER_PAGE}"
  PELLETWORKS_POLICY_LINK_1="${PELLETWORKS_POLICY_LINK_1}"
  PELLETWORKS_POLICY_LINK_2="${PELLETWORKS_POLICY_LINK_2}"
  PELLETWORKS_POLICY_LINK_3="${PELLETWORKS_POLICY_LINK_3}"
  PELLETWORKS_POLICY_LINK_4="${PELLETWORKS_POLICY_LINK_4}"
  PELLETWORKS_POLICY_LINK_5="${PELLETWORKS_POLICY_LINK_5}")
