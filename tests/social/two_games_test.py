"""two_games_test.py SPA_SERVER SPA_DRIVE: two games on one spa-server, each with a data folder of its own, meet in a
team through the teams window: the first founds it, the second finds it among the teams, led by the founder under the
name of their profile, joins it, sees the two of them in it and leaves it, and the first then sees its team with only
itself again."""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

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


def play(driver, folder, server_url, lines, name=''):
    script = '\n'.join(line.format(name=name) for line in lines) + '\n'
    command = [driver, '--size', SIZE, '--data', str(folder), '--server', server_url, '-']
    return subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True, timeout=600).stdout


def main(server, driver):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        (scratch / 'server').mkdir()
        host = subprocess.Popen([server, '--data', str(scratch / 'server'), '--port', '0'], stdout=subprocess.PIPE,
                                text=True)
        try:
            url = re.search(r'--server (\S+)', host.stdout.readline())[1]
            play(driver, scratch / 'first', url, FOUND, name='Founder')
            play(driver, scratch / 'second', url, JOIN_AND_LEAVE, name='Joiner')
            play(driver, scratch / 'first', url, LEFT_ALONE)
        finally:
            host.terminate()
            host.wait()
    print('two games met in a team on one server')


if __name__ == '__main__':
    main(*sys.argv[1:])
