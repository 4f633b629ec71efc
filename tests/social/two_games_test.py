"""two_games_test.py SPA_SERVER SPA_DRIVE: two games on one spa-server, each with a data folder of its own, meet in a
team through the teams window: the first founds it, the second finds it among the teams, led by the founder under the
name of their profile, joins it, sees the two of them in it and leaves it, and the first then sees its team with only
itself again."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from served_games import play, served  # noqa: E402

# A tap on a name that several rows share goes to the last row on the screen: by its name this team is the fourth of
# the list, after three of the server's own teams, and the last row that the smallest screen shows whole.
TEAM = 'Oak Steam'
SIZE = '1024x768'

# From the lobby by the team bingo to the teams window, past its first-visit message, with a profile made.
TO_THE_TEAMS = [
    'until teamButton', 'tap teamButton', 'until BingoWindow', 'tap bingoTeamButton', 'until TeamsWindow',
    'tap TeamsWindow/yesButton', 'until profileOkButton', 'tap profileNameInput', 'type {name}',
    'tap profileOkButton', 'until-gone profileOkButton',
]
# From the lobby, in a team, by its bingo to the team's info.
TO_THE_TEAMS_INFO = [
    'until teamButton', 'tap teamButton', 'until BingoWindow', 'tap bingoTeamButton', 'until TeamsWindow',
    'until infoTab', 'tap infoTab', 'wait 2',
]

FOUND = [
    'start-at 40', *TO_THE_TEAMS, 'tap createTab', 'tap teamNameInput', f'type "{TEAM}"', 'tap teamDescriptionInput',
    'type "Two games, one team"', 'tap createTeamButton', 'until "You\'re in a team!"', 'tap TeamsWindow/yesButton',
    'until "Team created!"', 'tap TeamsWindow/yesButton', 'wait 2', f'expect teamBannerView "{TEAM}"',
]
# The join view's indicator covers it until the team's members are in.
JOIN_AND_LEAVE = [
    'start-at 40', *TO_THE_TEAMS, f'until "{TEAM}"', 'tap joinButton', 'until joinTeamButton', 'wait 2',
    f'expect ListPage/teamInfoView "{TEAM}"', 'expect ListPage/teamInfoView "Founder"',
    'expect ListPage/teamInfoView "1/50"', 'tap joinTeamButton', 'until "You\'re in a team!"',
    'tap TeamsWindow/yesButton', 'until BingoWindow/bingoTeamMembersButton', 'tap BingoWindow/closeButton',
    'until-gone BingoWindow', *TO_THE_TEAMS_INFO, f'expect InfoPage/infoView "{TEAM}"',
    'expect InfoPage/infoView "2/50"', 'tap leaveTeamButton', 'until TeamsWindow/yesButton',
    'tap TeamsWindow/yesButton', 'until listTab', f'until "{TEAM}"',
]
LEFT_ALONE = [
    *TO_THE_TEAMS_INFO, f'expect InfoPage/infoView "{TEAM}"', 'expect InfoPage/infoView "1/50"', 'tap membersTab',
    'wait 2', 'expect MembersPage/role "Leader"',
]


def script(lines, name=''):
    return '\n'.join(line.format(name=name) for line in lines) + '\n'


def main(server, driver):
    with served(server) as (scratch, url):
        size = ('--size', SIZE)
        play(driver, scratch / 'first', url, script(FOUND, name='Founder'), *size)
        play(driver, scratch / 'second', url, script(JOIN_AND_LEAVE, name='Joiner'), *size)
        play(driver, scratch / 'first', url, script(LEFT_ALONE), *size)
    print('two games met in a team on one server')


if __name__ == '__main__':
    main(*sys.argv[1:])
