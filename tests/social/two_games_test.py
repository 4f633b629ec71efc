"""two_games_test.py SPA_SERVER SPA_DRIVE: two games on one spa-server, each with a data folder of its own, meet in a
team through the teams window: the first founds it, the second finds it among the teams, led by the founder under the
name of their profile, joins it, sees the two of them in it, chats in it with the first, calls bingo balls with more
full sets than they could make, which the first, started again, is offered calls for, and leaves it, and the first
then sees its team with only itself again. Meanwhile a third caller, with a made-up, altered or ended session, or with
its own on a team it is not in, is refused each call and leaves nothing behind; and once each game's account has
posted a score, each sees both on the board."""
import json
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from served_games import Client, Socket, login_of, play, served  # noqa: E402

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
JOIN = [
    'start-at 40', *TO_THE_TEAMS, f'until "{TEAM}"', 'tap joinButton', 'until joinTeamButton', 'wait 2',
    f'expect ListPage/teamInfoView "{TEAM}"', 'expect ListPage/teamInfoView "Founder"',
    'expect ListPage/teamInfoView "1/50"', 'tap joinTeamButton', 'until "You\'re in a team!"',
    'tap TeamsWindow/yesButton', 'until BingoWindow/bingoTeamMembersButton', 'tap BingoWindow/closeButton',
    'until-gone BingoWindow',
]
# The game, started again, is still in the team; from its info it leaves.
LEAVE = [
    *TO_THE_TEAMS_INFO, f'expect InfoPage/infoView "{TEAM}"', 'expect InfoPage/infoView "2/50"', 'tap leaveTeamButton',
    'until TeamsWindow/yesButton', 'tap TeamsWindow/yesButton', 'until listTab', f'until "{TEAM}"',
]
# The game that founded the team, started again after its teammate called bingo balls, is offered calls for them.
BALLS_WHILE_AWAY = [
    'until teamButton', 'tap teamButton', 'until BingoWindow', 'wait 2', 'expect BingoWindow "5 New Bingo Balls!"',
    'tap BingoWindow/closeButton', 'until-gone BingoWindow',
]
LEFT_ALONE = [
    *TO_THE_TEAMS_INFO, f'expect InfoPage/infoView "{TEAM}"', 'expect InfoPage/infoView "1/50"', 'tap membersTab',
    'wait 2', 'expect MembersPage/role "Owner"',
]


BOARD = 'global_leaderboard'
UNAUTHORIZED, FORBIDDEN = 401, 403


def refused(caller, calls, status, authorization=None):
    """Each call is refused with that status, whatever its body asks."""
    for name, body in calls:
        answer = caller.call(name, body, authorization)
        assert answer[0] == status, f'{name} with {authorization or "its own session"}: {answer}'


def a_stranger_is_refused(url):
    """A caller outside the team tries to act on it and as its founder; the team, the board and the storage are as
    they were."""
    stranger = Client(url)
    assert stranger.sign_in('a stranger') == 200
    club = stranger.json('groups/list', {'name': TEAM})['groups'][0]
    members = stranger.json('groups/users', {'groupId': club['id'], 'state': -1})['groupUsers']
    founder = members[0]['user']['id']
    own = stranger.json('account/get', {})['user']['id']

    # Sessions that are no session: made up, one letter off a real one, one naming the founder as its subject, and
    # one that its owner has ended, as a thief's copy of it would be after the owner signed out.
    ended = Client(url)
    assert ended.sign_in('a stranger') == 200
    assert ended.sign_out() == 200
    expiry = int(time.time()) + 3600
    as_nobody = [
        ('rpc/create_club', {'name': 'Forged'}),
        ('rpc/update_club', {'clubId': club['id'], 'description': 'taken over'}),
        ('rpc/kick_club', {'clubId': club['id'], 'userId': founder, 'userIds': [founder]}),
        ('rpc/post_leaderboard', {'id': BOARD, 'score': 999, 'userId': founder}),
        ('rpc/write_storage', {'userId': founder, 'data': {'collection': 'notes', 'key': 'k', 'value': '"taken"'}}),
        ('groups/leave', {'groupId': club['id']}),
    ]
    for token in ['made-up', stranger.authorization[len('Bearer '):] + '0', f'{expiry}.{founder}.forged',
                  ended.authorization[len('Bearer '):]]:
        refused(Client(url), as_nobody, UNAUTHORIZED, f'Bearer {token}')

    # Its own session, on a team it is not in and as its founder.
    refused(stranger, [
        ('rpc/update_club', {'clubId': club['id'], 'userId': own, 'description': 'taken over'}),
        ('rpc/kick_club', {'clubId': club['id'], 'userId': founder, 'userIds': [founder]}),
        ('rpc/delete_club', {'clubId': club['id'], 'userId': own}),
        ('rpc/promote_club', {'clubId': club['id'], 'userId': own, 'userIds': [own]}),
        ('rpc/accept_club', {'clubId': club['id'], 'userId': own, 'userIds': [own]}),
        ('chat/history', {'channelId': f'club/{club["id"]}', 'limit': 10}),
        ('rpc/post_leaderboard', {'id': BOARD, 'score': 999, 'userId': founder}),
        ('rpc/update_club', {'clubId': club['id'], 'userId': founder, 'description': 'taken over'}),
        ('rpc/write_storage', {'userId': founder, 'data': {'collection': 'notes', 'key': 'k', 'value': '"taken"'}}),
    ], FORBIDDEN)

    after = stranger.json('groups/list', {'name': TEAM})['groups']
    assert [(c['id'], c['description'], c['memberCount']) for c in after] == \
        [(club['id'], club['description'], club['memberCount'])], after
    assert stranger.json('groups/users', {'groupId': club['id'], 'state': -1})['groupUsers'] == members
    assert stranger.json('groups/list', {'name': 'Forged'}).get('groups', []) == []
    assert stranger.json('records/list', {'boardId': BOARD, 'limit': 10}).get('records', []) == []
    notes = stranger.json('storage/read', {'collection': 'notes', 'key': 'k', 'userId': founder})
    assert notes.get('objects', []) == [], notes


def the_games_chat_in_their_team(url, folders):
    """Each game's account, on a socket of its own as the game opens one, joins the team's chat and says a line, which
    the other hears; a stranger can neither join nor write there, and only the two lines are kept."""
    players = []
    for folder in folders:
        player = Client(url)
        assert player.sign_in(login_of(folder), create=False) == 200
        player.socket = Socket(url, player.authorization)
        assert player.socket.status == 101
        club = player.json('groups/list', {'name': TEAM})['groups'][0]['id']
        status, channel = player.socket.call('chat/join', {'target': club, 'type': 'Group'})
        assert status == 200, channel
        player.channel = json.loads(channel)['id']
        players.append(player)
    founder, joiner = players
    for speaker, listener, line in [(joiner, founder, 'hello from the joiner'), (founder, joiner, 'welcome!')]:
        assert speaker.socket.call('chat/write', {'channelId': speaker.channel, 'content': line})[0] == 200
        listener.socket.call('chat/join', {'target': club, 'type': 'Group'})  # the push arrives before this answer
        heard = [json.loads(pushed['body'])['content'] for pushed in listener.socket.pushed
                 if pushed.get('name') == 'channel_message']
        assert line in heard, heard

    stranger = Client(url)
    assert stranger.sign_in('a stranger') == 200
    intruder = Socket(url, stranger.authorization)
    assert intruder.status == 101
    assert intruder.call('chat/join', {'target': club, 'type': 'Group'})[0] == FORBIDDEN
    assert intruder.call('chat/write', {'channelId': founder.channel, 'content': 'taken over'})[0] == FORBIDDEN
    assert Socket(url, 'Bearer made-up').status == UNAUTHORIZED
    history = founder.json('chat/history', {'channelId': founder.channel, 'limit': 20})['messages']
    lines = [message['content'] for message in history if message.get('code', 0) == 0]
    assert sorted(lines) == sorted(['hello from the joiner', 'welcome!']), lines
    for player in [*players, stranger]:
        getattr(player, 'socket', intruder).close()


def a_teammate_calls_balls_with_more_sets_than_they_allow(url, folder):
    """The joining game's account reports bingo balls with more full sets than they could make, as its game does when
    its last calls before a restart went unreported: the balls count for the team, and the sets only as far as the
    balls allow."""
    member = Client(url)
    assert member.sign_in(login_of(folder), create=False) == 200
    own = member.json('account/get', {})['user']['id']
    bingo = member.json('rpc/get_bingo', {})['BingoInfo']
    status, answer = member.call('rpc/call_bingo', {'BingoId': bingo['Id'], 'ChipDelta': 20, 'SetsCompleted': 3})
    assert status == 200, answer
    row = next(row for row in json.loads(answer)['BingoInfo']['Members'] if row['PlayerId'] == own)
    assert (row['ChipsCalled'], row['SetsCompleted']) == (20, 1), row


def each_sees_the_other_on_the_board(url, folders):
    """Each game's account posts a score; then each reads the board and finds both."""
    players = []
    for score, folder in enumerate(folders, 1):
        player = Client(url)
        assert player.sign_in(login_of(folder), create=False) == 200
        player.id = player.json('account/get', {})['user']['id']
        player.json('rpc/post_leaderboard', {'id': BOARD, 'score': 100 * score, 'userId': player.id})
        players.append(player)
    for player in players:
        seen = {record['ownerId'] for record in player.json('records/list', {'boardId': BOARD, 'limit': 10})['records']}
        assert seen == {other.id for other in players}, seen


def script(lines, name=''):
    return '\n'.join(line.format(name=name) for line in lines) + '\n'


def main(server, driver):
    with served(server) as (scratch, url):
        size = ('--size', SIZE)
        play(driver, scratch / 'first', url, script(FOUND, name='Founder'), *size)
        a_stranger_is_refused(url)
        play(driver, scratch / 'second', url, script(JOIN, name='Joiner'), *size)
        the_games_chat_in_their_team(url, [scratch / 'first', scratch / 'second'])
        a_teammate_calls_balls_with_more_sets_than_they_allow(url, scratch / 'second')
        play(driver, scratch / 'first', url, script(BALLS_WHILE_AWAY), *size)
        play(driver, scratch / 'second', url, script(LEAVE), *size)
        play(driver, scratch / 'first', url, script(LEFT_ALONE), *size)
        each_sees_the_other_on_the_board(url, [scratch / 'first', scratch / 'second'])
    print('two games met in a team on one server, a stranger was refused, and each saw the other on the board')


if __name__ == '__main__':
    main(*sys.argv[1:])
