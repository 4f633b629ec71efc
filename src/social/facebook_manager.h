// The social network's login and friends (Zoq::Facebook).
#pragma once

class FacebookManager {};
