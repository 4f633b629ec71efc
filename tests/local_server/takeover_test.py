"""takeover_test.py SPA_SERVER SPA_DRIVE: a stranger tries to take over a player's account on spa-server, with what the
game ships and what the server shows to any signed-in player, and is refused at every step, as the server's log shows."""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1] / 'support'))
from build_speed import allowing  # noqa: E402
from served_games import KEYS, Client, login_of  # noqa: E402


def strings_in(text):
    """Every text inside an answer, nested JSON texts included: what a stranger would try as a login."""
    found = set()

    def walk(value):
        if isinstance(value, str):
            found.add(value)
            try:
                walk(json.loads(value))
            except ValueError:
                pass
        elif isinstance(value, dict):
            for item in value.values():
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
    walk(json.loads(text))
    return found


TESTERS = re.search(r'kTestersAccountId = "([^"]+)"',
                    (Path(__file__).parents[2] / 'src/platform/connection/calls.h').read_text())[1]
MIB = 1 << 20


def a_stranger_with_the_http_key_fills_nobodys_storage(url, victim, victim_id):
    """The HTTP key ships with the game and player ids are public: with it, a stranger writes testers' saves only into
    the testers' own account, which has a share of the server like any other, and the victim keeps all of theirs."""
    stranger = Client(url)

    def with_key(owner, key, size):
        return stranger.call(f'rpc/update_online_storage?http_key={KEYS["nakamaHttpKey"]}&unwrap=true', {
            'userId': owner, 'data': {'collection': 'QAUserData', 'key': key, 'value': 'x' * size}}, '')[0]
    assert with_key(victim_id, 'a', MIB) == 403
    assert with_key(victim_id, 'small', 10) == 403
    assert [with_key(f'made-up-{n}', 'a', MIB) for n in range(24)] == [403] * 24
    assert with_key(TESTERS, 'too long', 65537) == 413
    answers = [with_key(TESTERS, f'copy {n}', 65536) for n in range(40)]
    assert answers[:31] == [200] * 31 and answers[-1] == 413, answers
    # The victim's own share is whole: one upload of nearly all of it goes through.
    save = {'userId': victim_id, 'permissionRead': 1,
            'data': {'collection': 'cloudSave', 'key': 'cloudSaveData', 'value': 'y' * (2 * MIB - 100_000)}}
    assert victim.call('rpc/write_storage', save)[0] == 200


def main(server, driver):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        (scratch / 'server').mkdir()
        log = (scratch / 'server.log').open('w+')
        host = subprocess.Popen([server, '--data', str(scratch / 'server'), '--port', '0'], stdout=subprocess.PIPE,
                                stderr=log, text=True)
        try:
            url = re.search(r'--server (\S+)', host.stdout.readline())[1]
            # The victim links the games service, which uploads the cloud save and its preview, and founds a club.
            subprocess.run([driver, '--data', str(scratch / 'victim'), '--server', url, '-'], check=True, timeout=allowing(300),
                           input='start-at 12\ntap settingsButton\ntap connectButton\nuntil-gone "Sign in"\nwait 5\n',
                           stdout=subprocess.DEVNULL, text=True)
            login = login_of(scratch / 'victim')
            victim = Client(url)
            assert victim.sign_in(login, create=False) == 200
            status, account = victim.call('account/get', {})
            victim_id = json.loads(account)['user']['id']
            assert 'cloudSnapshot' in account and login not in account, 'the preview carries the login'
            assert victim.call('rpc/create_club', {'userId': victim_id, 'name': 'Lotus'})[0] == 200

            stranger = Client(url)
            assert stranger.sign_in('a stranger') == 200
            status, clubs = stranger.call('groups/list', {'name': 'Lotus'})
            club = json.loads(clubs)['groups'][0]['id']
            seen = [clubs]
            for name, body in [('groups/users', {'groupId': club, 'state': -1}),
                               ('users/get', {'ids': [victim_id]}),
                               ('rpc/get_accounts', {'userIds': [victim_id]}),
                               ('rpc/get_player_profile', {'userId': victim_id}),
                               ('storage/list', {'collection': 'cloudSave', 'userId': victim_id}),
                               ('storage/read', {'collection': 'cloudSave', 'key': 'cloudSaveData', 'userId': victim_id})]:
                status, text = stranger.call(name, body)
                assert status == 200, f'{name}: {status} {text}'
                assert 'cloudSnapshot' not in text and 'currentGem' not in text, f'{name} shows the private part: {text}'
                seen.append(text)
            everything = '\n'.join(seen)
            assert login not in everything, 'the login was shown to a stranger'

            # Whatever was read, none of it signs in as the victim.
            for guess in set().union(*map(strings_in, seen)):
                assert Client(url).sign_in(guess, create=False) != 200 or guess == 'a stranger', guess

            # A stranger cannot owe themselves rewards, or read the victim's save with the keys that ship.
            assert stranger.call('rpc/write_storage', {'userId': '', 'data': {
                'collection': 'compensation', 'key': 'compensationData',
                'value': '{"compensationList":[{"type":"Gems","value":"99999"}]}'}})[0] == 403
            assert stranger.call('rpc/add_compensation', {'userId': victim_id})[0] == 401
            assert stranger.call(f'rpc/get_online_storage?http_key={KEYS["nakamaHttpKey"]}', {
                'collection': 'cloudSave', 'key': 'cloudSaveData', 'user_id': victim_id}, '')[0] == 404
            a_stranger_with_the_http_key_fills_nobodys_storage(url, victim, victim_id)
        finally:
            host.terminate()
            host.wait()
        log.seek(0)
        written = log.read()
        refusals = written.count('The server refused')
        assert refusals >= 3, f'the server logged {refusals} refusals:\n{written}'
        for secret in [login, KEYS['nakamaSocketKey'], KEYS['nakamaHttpKey']]:
            assert secret not in written, 'the server logged a secret'
    print(f'the stranger was refused, and the server logged {refusals} refusals')


if __name__ == '__main__':
    main(*sys.argv[1:])
