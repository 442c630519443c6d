import { render } from 'preact';
import { MainScreen } from './screen/main-screen';

const root = document.getElementById('root');
if (root) render(<MainScreen />, root);
